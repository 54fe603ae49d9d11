// The lottery screen's frame: entry and exit, the closed face, the view of each record state at
// opening and on every push, the idle view, the history and the help.
#include "cards/lottery/LotteryPanel.h"
#include "tables/ConstantRows.h"

#include "cards/collection/CardTabs.h"
#include "cards/lottery/CommonCardLottery.h"
#include "cards/lottery/DecomposeRewardBox.h"
#include "cards/lottery/LotteryAnimatorCtrl.h"
#include "cards/lottery/LotteryCardDetail.h"
#include "cards/lottery/LotteryChooseSlot.h"
#include "cards/lottery/LotteryGoods.h"
#include "cards/lottery/LotteryMsgBox.h"
#include "cards/lottery/LotteryRecordMsgInfo.h"
#include "cards/lottery/LotteryShareTo.h"
#include "cards/lottery/LotteryTagSlot.h"
#include "cards/lottery/LotteryTimeSetting.h"
#include "cards/lottery/LotteryUIPanel.h"

#include "ui/panels/PanelParts.h"
#include "articles/service/ArticleProxy.h"
#include "core/events/GameSystemEvents.h"
#include "core/services/ProxyManager.h"
#include "core/time/TimeManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "items/store/ItemProxy.h"
#include "player/PlayerInfoProxy.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "protocol/SprotoType/CardLotteryData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "tables/ConstDataModel.h"
#include "tables/DocModel.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/AudioType.h"
#include "ui/dialogs/LoadingPanel.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/TableGroup.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"

#include <fmt/format.h>

namespace Norvane {
namespace {

// Set in Awake and emptied in OnBeforeDestroy, so Instance() returns null outside that span and
// callers have to check it.
Engine::Ref<LotteryPanel> g_instance;

}  // namespace

LotteryPanel* LotteryPanel::Instance() { return g_instance.Get(); }

// Binding here readies the parts as soon as the scene object wakes. OpenPanel calls Bind again in
// case it runs first, and bound_ turns the later call into a no-op.
void LotteryPanel::Awake() {
    g_instance = this;
    Bind();
}

// Registration uses the object's name as its key, and OnBeforeDestroy unregisters with the name
// read again at that time, so the object must not be renamed while the screen lives.
void LotteryPanel::Start() {
    if (!registered_) {
        UIMgr::RegisterPanel(gameObject()->name(), this);
        registered_ = true;
    }
}

void LotteryPanel::OnBeforeDestroy() {
    // Only the panel that currently holds the pointer clears it. If another copy has woken in the
    // meantime and taken g_instance over, this one leaves it alone.
    if (g_instance.Get() == this) g_instance = nullptr;
    if (AudioManager* audio = AudioManager::Instance()) audio->Stop(AudioType::Bgm, true, 1);
    // A panel destroyed before Start ran never registered, and the flag keeps it from removing an
    // entry it did not make.
    if (registered_) {
        UIMgr::UnregisterPanel(gameObject()->name());
        registered_ = false;
    }
    UIPanel::OnBeforeDestroy();
}

// Fills every part pointer once, by path below this object. All later code dereferences many of
// these without a check, so nothing that touches a part may run before this. The flag is set
// first, which makes repeated calls return at once.
void LotteryPanel::Bind() {
    if (bound_) return;
    bound_ = true;
    using PP = PanelParts;
    ParentCanvas = gameObject()->GetOrAddComponent<Engine::Canvas>();
    ParentCamera = PP::Get<Engine::Camera>(this, "ParentCamera");
    backBtn = PP::Get<Engine::Button>(this, "backBtn");
    HelpBtn = PP::Get<Engine::Button>(this, "HelpBtn");
    lotteryMsgBox = PP::Get<LotteryMsgBox>(this, "LotteryMsgBox", PP::kHidden);
    topmask = PP::Get<Engine::GameObject>(this, "topmask", PP::kHidden);
    bg = PP::Get<Engine::RectTransform>(this, "ChooseStateRoot/bg");
    animMask = PP::Get<Engine::RectTransform>(this, "ChooseStateRoot/animMask", PP::kHidden);
    bgAnimMask = PP::Get<Engine::GameObject>(this, "ChooseStateRoot/bgAnimMask", PP::kHidden);
    animCanvasGroup = PP::Get<Engine::CanvasGroup>(this, "ChooseStateRoot/animCanvasGroup");

    CloseStateRoot = PP::Get<Engine::GameObject>(this, "CloseStateRoot", PP::kHidden);
    closeTipBtn = PP::Get<Engine::Button>(this, "CloseStateRoot/closeTipBtn");
    closeTipsBox = PP::Get<Engine::GameObject>(this, "CloseStateRoot/closeTipsBox", PP::kHidden);
    closeTipBoxBtn = PP::Get<Engine::Button>(this, "CloseStateRoot/closeTipsBox/closeTipBoxBtn");

    IdleStateRoot = PP::Get<Engine::GameObject>(this, "IdleStateRoot", PP::kHidden);
    StartFreeExtractBtn = PP::Get<Engine::Button>(this, "IdleStateRoot/StartFreeExtractBtn");
    StartExtractBtn = PP::Get<Engine::Button>(this, "IdleStateRoot/StartExtractBtn");
    StartTips = PP::Get<Engine::Text>(this, "IdleStateRoot/StartTips");
    own_currency = PP::Get<Engine::Text>(this, "IdleStateRoot/own_currency");
    consumeTips = PP::Get<Engine::Text>(this, "IdleStateRoot/consumeTips");
    AllGet = PP::Get<Engine::GameObject>(this, "IdleStateRoot/AllGet", PP::kHidden);
    RecordBtn = PP::Get<Engine::Button>(this, "IdleStateRoot/RecordBtn");
    tableGroup = PP::Get<TableGroup>(this, "IdleStateRoot/tableGroup", PP::kHidden);
    // The tabs are set up before the two label lookups below, whose paths run through tab0 and
    // tab1.
    CardTabs::Build(tableGroup, gameObject(), {"tab0", "tab1"}, {"", ""});
    up_tips_label = PP::Get<Engine::Text>(this, "IdleStateRoot/tableGroup/up_tips_label");
    up_basicbtn_label = PP::Get<Engine::Text>(this, "IdleStateRoot/tableGroup/tab0/up_basicbtn_label");
    up_btn_label = PP::Get<Engine::Text>(this, "IdleStateRoot/tableGroup/tab1/up_btn_label");
    RecordMsgInfo = PP::Get<LotteryRecordMsgInfo>(this, "RecordMsgInfo", PP::kHidden);

    ChooseStateRoot = PP::Get<Engine::GameObject>(this, "ChooseStateRoot", PP::kHidden);
    for (int i = 0; i < 6; ++i)
        tagSlots[static_cast<std::size_t>(i)] = PP::Get<LotteryTagSlot>(this, fmt::format("ChooseStateRoot/tagSlot{}", i));
    RefreshTagBtn = PP::Get<Engine::Button>(this, "ChooseStateRoot/RefreshTagBtn");
    RefreshDesc = PP::Get<Engine::Text>(this, "ChooseStateRoot/RefreshDesc");
    // The path puts this button directly under the screen's object, so hiding ChooseStateRoot does
    // not hide it. SetIdleState therefore hides it on its own, as it does TagSlotRoot.
    EnhancerBtn = PP::Get<Engine::Button>(this, "EnhancerBtn", PP::kHidden);
    TagSlotRoot = PP::Get<Engine::GameObject>(this, "TagSlotRoot", PP::kHidden);
    for (int i = 0; i < 3; ++i) {
        // Array positions count from 0 but the scene names count from 1: i = 0 gives
        // TagSlotRoot/TagSlot1 and the button TagSlotRoot/TagSlot1/Slot1Btn.
        const std::string slot = fmt::format("TagSlotRoot/TagSlot{}", i + 1);
        chooseTagSlots[static_cast<std::size_t>(i)] = PP::Get<LotteryChooseSlot>(this, slot);
        SlotBtns[static_cast<std::size_t>(i)] = PP::Get<Engine::Button>(this, slot + "/Slot" + std::to_string(i + 1) + "Btn");
    }
    ExtractingStateRoot = PP::Get<Engine::GameObject>(this, "ExtractingStateRoot", PP::kHidden);
    time_setting = PP::Get<LotteryTimeSetting>(this, "ExtractingStateRoot/time_setting");
    StartBtn = PP::Get<Engine::Button>(this, "ExtractingStateRoot/StartBtn", PP::kHidden);
    SpeedUpBtn = PP::Get<Engine::Button>(this, "ExtractingStateRoot/SpeedUpBtn", PP::kHidden);
    ExtractFinishBtn = PP::Get<Engine::Button>(this, "ExtractingStateRoot/ExtractFinishBtn", PP::kHidden);

    CardShareRoot = PP::Get<Engine::GameObject>(this, "CardShareRoot", PP::kHidden);
    CardParent = PP::Get<Engine::GameObject>(this, "CardShareRoot/CardParent");
    CommonRoot = PP::Get<Engine::RectTransform>(this, "CardShareRoot/CommonRoot");
    chrIcon = PP::Get<Engine::Image>(this, "CardShareRoot/CommonRoot/chrIcon");
    cardDesc = PP::Get<Engine::Text>(this, "CardShareRoot/CommonRoot/cardDesc");
    NewCard = PP::Get<Engine::GameObject>(this, "CardShareRoot/CommonRoot/NewCard", PP::kHidden);
    TagMainRoot = PP::Get<Engine::GameObject>(this, "CardShareRoot/CommonRoot/TagMainRoot", PP::kHidden);
    for (int i = 0; i < 3; ++i) {
        // The same shift applies here: i = 2 fills Tags[2] from Tag3 and descs[2] from Tag3/desc3.
        // The tags start hidden.
        const std::string tag = fmt::format("CardShareRoot/CommonRoot/TagMainRoot/Tag{}", i + 1);
        Tags[static_cast<std::size_t>(i)] = PP::Get<Engine::RectTransform>(this, tag, PP::kHidden);
        descs[static_cast<std::size_t>(i)] = PP::Get<Engine::Text>(this, tag + "/desc" + std::to_string(i + 1));
    }
    ShareBtn = PP::Get<Engine::Button>(this, "CardShareRoot/ShareBtn", PP::kHidden);
    JumpOverBtn = PP::Get<Engine::Button>(this, "CardShareRoot/JumpOverBtn");
    CardViewClickArea = PP::Get<Engine::Button>(this, "CardShareRoot/CardViewClickArea");
    CardDetailInfo = PP::Get<LotteryCardDetail>(this, "CardDetailInfo", PP::kHidden);
    lotteryShareTo = PP::Get<LotteryShareTo>(this, "LotteryShareTo", PP::kHidden);
    decomposeRewardBox = PP::Get<DecomposeRewardBox>(this, "CardShareRoot/CommonRoot/decomposeRewardBox", PP::kHidden);

    // The views find their parts now: a view under a part the scene keeps hidden wakes only when
    // it is first shown, and the screen wires the views' buttons before that.
    for (LotteryTagSlot* slot : tagSlots) slot->Bind();
    for (LotteryChooseSlot* slot : chooseTagSlots) slot->Bind();
    lotteryMsgBox->Bind();
    RecordMsgInfo->Bind();
    time_setting->Bind();
    CardDetailInfo->Bind();
    lotteryShareTo->Bind();
    decomposeRewardBox->Bind();
}

// ---- small helpers ----

void LotteryPanel::PlaySound(int id) const {
    // Without an audio manager the sound is dropped silently, so callers need no check.
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(id);
}

LotteryAnimatorCtrl* LotteryPanel::Ctrl() const { return LotteryAnimatorCtrl::Instance(); }

std::string LotteryPanel::Doc(int id) const { return DocModel::Instance().GetDocContentById(id); }

int LotteryPanel::ConstInt(int id) const { return ConstDataModel::Instance().GetIntById(id); }

// Gives 0 while the player's data has not arrived, which callers cannot tell apart from an empty
// purse.
int LotteryPanel::Diamonds() const {
    auto* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    return player && player->playerInfo ? player->playerInfo->diamond() : 0;
}

// A missing item proxy also counts as 0, so a paid dig then takes the purchase path instead of
// sending a request.
int LotteryPanel::ItemCount(int itemId) const {
    auto* items = ProxyManager::GetProxy<ItemProxy>();
    return items ? items->GetItemCount(itemId) : 0;
}

// Hides the target after the wait, then runs the follow-up. The target is held through a Ref
// because it can be destroyed during the wait. The follow-up runs even when the target is gone, so
// whatever it captures needs its own liveness check.
Engine::Routine LotteryPanel::HideAfter(Engine::GameObject* target, double seconds, std::function<void()> then) {
    Engine::Ref<Engine::GameObject> held = target;
    co_await Engine::WaitSeconds(seconds);
    if (held) held->SetActive(false);
    if (then) then();
}

// ---- frame ----

bool LotteryPanel::IsTop() {
    // A visible loading panel covers everything, so the screen does not count as top whatever its
    // level.
    if (LoadingPanel* loading = UIMgr::GetPanel<LoadingPanel>())
        if (loading->gameObject()->activeInHierarchy()) return false;
    // Only the level directly above is counted: a Level1 screen is top when Level2 is empty, and
    // open Level3 panels do not enter into it. Other levels are top whenever no loading panel
    // shows.
    switch (uiLevel()) {
        case UILevel::Level1: return UIMgr::GetPanelCount(UILevel::Level2) == 0;
        case UILevel::Level2: return UIMgr::GetPanelCount(UILevel::Level3) == 0;
        default: return true;
    }
}

Engine::Canvas* LotteryPanel::RootCanvas() { return ParentCanvas; }

Engine::Camera* LotteryPanel::RootCamera() { return ParentCamera; }

void LotteryPanel::BindButtons() {
    // Reads the button out of each bound tag slot, so Bind must have run. The index is captured by
    // value, which gives each handler its own position, 0 to 5; a reference would dangle after the
    // loop.
    for (int i = 0; i < 6; ++i) UIInput::AddOnClickEvent(tagSlots[static_cast<std::size_t>(i)]->button, this, [this, i] { OnTagSlotClick(i); });
    for (int i = 0; i < 3; ++i) UIInput::AddOnClickEvent(SlotBtns[static_cast<std::size_t>(i)], this, [this, i] { OnDeselectSlotClick(i); });
    UIInput::AddOnClickEvent(backBtn, this, [this] { OnBackBtnClick(); });
    UIInput::AddOnClickEvent(EnhancerBtn, this, [this] { OnEnhancerBtnClick(); });
    UIInput::AddOnClickEvent(RefreshTagBtn, this, [this] { OnRefreshTagBtnClick(); });
    UIInput::AddOnClickEvent(StartFreeExtractBtn, this, [this] { OnStartFreeExtractBtnClick(); });
    UIInput::AddOnClickEvent(StartExtractBtn, this, [this] { OnStartExtractBtnClick(); });
    UIInput::AddOnClickEvent(HelpBtn, this, [this] { OnHelpBtnClick(); });
    UIInput::AddOnClickEvent(StartBtn, this, [this] { OnStartBtnClick(); });
    UIInput::AddOnClickEvent(SpeedUpBtn, this, [this] { OnSpeedUpBtnClick(); });
    UIInput::AddOnClickEvent(ExtractFinishBtn, this, [this] { OnExtractFinishBtnClick(); });
    UIInput::AddOnClickEvent(ShareBtn, this, [this] { OnShareBtnClick(); });
    UIInput::AddOnClickEvent(CardViewClickArea, this, [this] { OnCardViewClickAreaClick(); });
    UIInput::AddOnClickEvent(JumpOverBtn, this, [this] { OnJumpOverBtnClick(); });
    UIInput::AddOnClickEvent(RecordBtn, this, [this] { OnRecordBtnClick(); });
    UIInput::AddOnClickEvent(closeTipBtn, this, [this] { OnCloseTipBtnClick(); });
    UIInput::AddOnClickEvent(closeTipBoxBtn, this, [this] { OnCloseTipBoxBtnClick(); });
    if (tableGroup) tableGroup->InitChild(0, [this](int index) { OnTableClick(index); });
    // From here on record pushes reach the screen. OpenPanel has already stored the current record
    // by then, so the first push is compared with the state the screen opened in.
    subscriptions_.Listen<&LotteryPanel::OnCardLotteryUpdate>(GameSystemEvents::OnCardLotteryUpdate, this);
}

// Prepares the data and the handlers first and picks the view last, because the view methods read
// cardLotteryData and the bound parts. The callback is kept until OnBackBtnClick runs it.
void LotteryPanel::OpenPanel(std::function<void()> backCallback) {
    Bind();
    _backCallback = std::move(backCallback);
    helpShowing = false;
    cardLotteryData = CommonCardLottery::GetCardLotteryData();
    InitData();
    PanelParts::SetShown(ChooseStateRoot, false);
    BindButtons();
    PanelParts::SetShown(ShareBtn, false);
    auto* player = ProxyManager::GetProxy<PlayerInfoProxy>();
    // The player's own state decides before the record does: at -1 the closed face is shown and no
    // state view is entered. The buttons are wired above this return, so the tip buttons of the
    // closed face work.
    if (player && player->playerInfo && player->playerInfo->card_lottery_state() == -1) {
        PanelParts::SetShown(CloseStateRoot, true);
        return;
    }
    // No record is treated like state 0, and so is an unknown state. Both go through SetIdleState,
    // which shows the idle root only for a real record in state 0.
    switch (cardLotteryData ? cardLotteryData->state() : 0) {
        case 1: SelectingState(); break;
        case 2: ExtractingState(true); break;
        case 3: SetExtractFinishStateImmediate(); break;
        default: SetIdleState(true); break;
    }
}

// Chooses the view from the step between the old and the new state, so the old state has to be
// read before the held record is replaced. With no held record the old state counts as 0, and a
// push with state 1 then starts the selection.
void LotteryPanel::OnCardLotteryUpdate(int, const EventArgs&) {
    auto stored = CommonCardLottery::GetCardLotteryData();
    if (!stored) return;
    const int from = cardLotteryData ? cardLotteryData->state() : 0;
    cardLotteryData = stored;
    const int to = stored->state();
    // Steps not named in this chain, such as 3 to 0, replace the held record but leave the view as
    // it is. A push that keeps the state only rewrites the refresh text: with 2 refreshes left it
    // reads 剩余次数:2.
    if (from == 2 && to == 3) SetExtractFinishStateImmediate();
    else if (from == 1 && to == 2) {
        if (LotteryAnimatorCtrl* ctrl = Ctrl()) ctrl->SetExitSelectState();
        ExtractingState(false);
    } else if (from == 0 && to == 1) StartExtract();
    else if (from == to) PanelParts::SetText(RefreshDesc, fmt::format(fmt::runtime(std::string(kRefreshLeft)), stored->left_refresh_count()));
}

// Puts all three choices back to -1, the value they are constructed with. It runs on opening,
// before either kind of dig request and on entering the selection, so choices from an earlier
// round do not carry over.
void LotteryPanel::InitData() { chooseTagSlotsData = {-1, -1, -1}; }

// Clears the previous view and shows the chosen slots and the dial's root, but leaves
// ChooseStateRoot to the caller. The data and the slot views are reset together so that they
// agree.
void LotteryPanel::InitSelect() {
    InitData();
    RefreshEnhancerState(false);
    PanelParts::SetShown(IdleStateRoot, false);
    PanelParts::SetShown(CloseStateRoot, false);
    PanelParts::SetShown(TagSlotRoot, true);
    // This root serves selecting and digging alike; RefreshTimeBtnState decides which of its
    // buttons is visible.
    PanelParts::SetShown(ExtractingStateRoot, true);
    for (LotteryChooseSlot* slot : chooseTagSlots) slot->Deselect();
}

void LotteryPanel::InitTimeWheel() { time_setting->Init(2, 0, false, this); }

// Shows at most one of the three action buttons: StartBtn in state 1, SpeedUpBtn in state 2,
// ExtractFinishBtn in state 3, none otherwise. The collect effect is cleared first and added back
// only in state 3, so it disappears with that state.
void LotteryPanel::RefreshTimeBtnState() {
    UIEffects::ClearEffect("Effect_CardLottery_BtnGet", ExtractFinishBtn->transform());
    const int state = cardLotteryData ? cardLotteryData->state() : 0;
    using PP = PanelParts;
    switch (state) {
        case 1:
            PP::SetShown(HelpBtn, true);
            PP::SetShown(StartBtn, true);
            PP::SetShown(SpeedUpBtn, false);
            PP::SetShown(time_setting, true);
            PP::SetShown(ExtractFinishBtn, false);
            break;
        case 2:
            PP::SetShown(HelpBtn, true);
            PP::SetShown(StartBtn, false);
            PP::SetShown(SpeedUpBtn, true);
            PP::SetShown(time_setting, true);
            PP::SetShown(ExtractFinishBtn, false);
            break;
        // HelpBtn and time_setting are not touched here and keep the visibility the previous view
        // gave them.
        case 3:
            PP::SetShown(StartBtn, false);
            PP::SetShown(SpeedUpBtn, false);
            PP::SetShown(ExtractFinishBtn, true);
            UIEffects::AddEffectIfNotExsit("Effect_CardLottery_BtnGet", ExtractFinishBtn->transform(), this);
            break;
        default:
            PP::SetShown(HelpBtn, false);
            PP::SetShown(StartBtn, false);
            PP::SetShown(SpeedUpBtn, false);
            PP::SetShown(time_setting, false);
            PP::SetShown(ExtractFinishBtn, false);
            break;
    }
}

// Draws the button from is_enhancer and never changes that flag, so callers set it beforehand. The
// two effects exclude each other, and each branch clears the other's before adding its own.
void LotteryPanel::RefreshEnhancerState(bool immediately) {
    Engine::Transform* at = EnhancerBtn->transform();
    if (is_enhancer) {
        PanelParts::SetShown(topmask, true);
        UIEffects::ClearEffect("Effect_CardLottery_Enhancer0", at);
        Engine::GameObject* on = UIEffects::AddEffectIfNotExsit("Effect_CardLottery_Enhancer1", at, this);
        if (!immediately) {
            if (on) on->SetActive(true);
            // The sprite changes only when the mask goes down after 0.8 seconds. The button is
            // captured through a Ref because the screen can be closed during that wait.
            Engine::Ref<Engine::Button> button = EnhancerBtn;
            StartCoroutine(HideAfter(topmask, 0.8, [button] {
                if (button) PanelParts::SetAtlasSprite(PanelParts::ImageOf(button.Get()), "Drawk_btn_Strengthen");
            }));
        } else {
            // The immediate form skips the transition: the effect object exists but stays
            // inactive, the mask is taken down within the same call and the sprite is set at once.
            if (on) on->SetActive(false);
            PanelParts::SetShown(topmask, false);
            PanelParts::SetAtlasSprite(PanelParts::ImageOf(EnhancerBtn), "Drawk_btn_Strengthen");
        }
        return;
    }
    // Switching off has no transition, so the parameter plays no part from here on.
    UIEffects::ClearEffect("Effect_CardLottery_Enhancer1", at);
    UIEffects::AddEffectIfNotExsit("Effect_CardLottery_Enhancer0", at, this);
    EnhancerBtn->SetInteractable(true);
    PanelParts::SetAtlasSprite(PanelParts::ImageOf(EnhancerBtn), "Drawk_btn_Strengthengrey");
}

// ---- idle ----

void LotteryPanel::SetIdleState(bool isEnter) {
    // The parameter only selects the animator's entry or its plain idle state. Everything below is
    // rebuilt the same way for both.
    if (LotteryAnimatorCtrl* ctrl = Ctrl()) {
        if (isEnter) ctrl->SetEnterState();
        else ctrl->SetIdleState();
    }
    using PP = PanelParts;
    PP::SetShown(HelpBtn, true);
    PP::SetShown(EnhancerBtn, false);
    PP::SetShown(ChooseStateRoot, false);
    PP::SetShown(TagSlotRoot, false);
    PP::SetShown(ExtractingStateRoot, false);
    // Hidden without a record or in any state but 0, even though the texts and buttons below are
    // still filled in.
    PP::SetShown(IdleStateRoot, cardLotteryData && cardLotteryData->state() == 0);
    PP::SetText(own_currency, std::to_string(ItemCount(kChipItem)));
    const int chipPrice = LotteryGoods::Price(ConstInt(ConstantRows::kLotteryChipGoods));
    PP::SetText(consumeTips, DocModel::Instance().GetDocFormatById(2021, chipPrice));
    // Cleared before the free check, so that only the free branch ends up with the effect.
    UIEffects::ClearEffect("Effect_CardLottery_BtnFree", StartFreeExtractBtn->transform());
    // Stops a countdown left from an earlier call. Without this, two routines would write
    // StartTips every second and each would switch the view at its end.
    if (countdown_) {
        StopCoroutine(countdown_);
        countdown_ = {};
    }
    const std::int64_t now = TimeManager::CurrentTime();
    const std::int64_t nextFree = cardLotteryData ? cardLotteryData->next_free_dt() : 0;
    // The free dig opens at the exact moment: with next_free_dt at 1000, a time of 999 starts the
    // countdown and 1000 offers the free button. No record gives 0 here and so also leads to the
    // free branch.
    if (now < nextFree) {
        PP::SetShown(StartExtractBtn, true);
        PP::SetShown(StartFreeExtractBtn, false);
        const DateDiff left = TimeManager::GetDeltaDate(nextFree);
        // Each field is padded to two digits: 3 hours, 5 minutes and 9 seconds show as 03:05:09.
        // The text is written now because the countdown first waits a second.
        PP::SetText(StartTips, fmt::format("下次免费挖掘时间 {:02}:{:02}:{:02}", left.Hours, left.Minutes, left.Seconds));
        countdown_ = StartCoroutine(FreeDigCountdown());
    } else {
        UIEffects::AddEffectIfNotExsit("Effect_CardLottery_BtnFree", StartFreeExtractBtn->transform(), this);
        PP::SetShown(StartExtractBtn, false);
        PP::SetShown(StartFreeExtractBtn, true);
        PP::SetText(StartTips, "本次免费");
    }
    auto* articles = ProxyManager::GetProxy<ArticleProxy>();
    PP::SetShown(AllGet, articles && articles->HasGetAllCard());
    const std::int64_t first = ConstInt(kRateUpStart), last = ConstInt(kRateUpEnd);
    // Both dig buttons are given the same position, which works because the branches above show
    // only one of them at a time.
    auto place = [](Engine::Component* c, Engine::Vector2 at) {
        if (c) c->gameObject()->GetOrAddComponent<Engine::RectTransform>()->SetAnchoredPosition(at);
    };
    // Both ends belong to the window: for 100 to 200, the times 100 and 200 show the tabs, while
    // 99 and 201 hide them and use the other layout.
    if (now < first || now > last) {
        PP::SetShown(tableGroup, false);
        place(StartFreeExtractBtn, {6, -65});
        place(StartExtractBtn, {6, -65});
        place(StartTips, {-3.82f, -147.8f});
    } else {
        PP::SetText(up_tips_label, Doc(2032));
        PP::SetText(up_basicbtn_label, Doc(2033));
        PP::SetText(up_btn_label, Doc(2034));
        PP::SetShown(tableGroup, true);
        // Inside the window every return to idle selects tab 1 again. is_up is written here too,
        // so it matches the tab without relying on the click handler.
        if (tableGroup) tableGroup->SetTable(1);
        is_up = 1;
        place(StartFreeExtractBtn, {6, -113.79f});
        place(StartExtractBtn, {6, -113.79f});
        place(StartTips, {-3.82f, -191.2f});
    }
}

// Ticks once a second until the free dig is due, then redraws the idle view. It reads the record
// anew at each tick, so a pushed change of next_free_dt is followed without a restart.
Engine::Routine LotteryPanel::FreeDigCountdown() {
    Engine::Ref<LotteryPanel> self = this;
    while (self) {
        co_await Engine::WaitSeconds(1);
        // The Ref is tested first, since reading cardLotteryData goes through this object, which
        // can be gone after the wait.
        if (!self || !cardLotteryData) co_return;
        const std::int64_t left = cardLotteryData->next_free_dt() - TimeManager::CurrentTime();
        const DateDiff d = TimeManager::GetDeltaDate(cardLotteryData->next_free_dt());
        PanelParts::SetText(StartTips, fmt::format("下次免费挖掘时间 {:02}:{:02}:{:02}", d.Hours, d.Minutes, d.Seconds));
        if (left < 1) {
            // The handle must be emptied before SetIdleState, which would otherwise stop the very
            // routine that is calling it. With left at 0, that call finds the time reached and
            // shows the free button.
            countdown_ = {};
            SetIdleState(false);
            co_return;
        }
    }
}

// Stores the tab for later; it takes effect when the next dig request sends is_up.
void LotteryPanel::OnTableClick(int index) { is_up = index; }

// Sends 0 as the first argument where the paid dig sends 1. The view does not change here: it
// follows when a push moves the record from state 0 to 1. The red point is handled in the
// request's callback, not at the click.
void LotteryPanel::OnStartFreeExtractBtnClick() {
    PlaySound(kClickSound);
    InitData();
    CommonCardLottery::RequestSelectCard(0, is_up, [] { ServerRedPoints::ClickRedPoint(RedPointModuleType::Lottery, 0); });
}

void LotteryPanel::OnStartExtractBtnClick() {
    PlaySound(kClickSound);
    InitData();
    // Copied now, because the purchase box below answers later and the tab may have changed by
    // then. The dig then uses the tab that was selected at the click.
    const int isUp = is_up;
    // One chip is enough to dig at once; at 0 the box offers to buy instead.
    if (ItemCount(ConstInt(kChipItemConst)) >= 1) {
        CommonCardLottery::RequestSelectCard(1, isUp);
        return;
    }
    const DocModel& docs = DocModel::Instance();
    MsgBox()->Show("芯片不足", docs.GetDocFormatById(2011, LotteryGoods::Price(ConstInt(ConstantRows::kLotteryChipGoods))),
                   docs.GetDocFormatById(2020, Diamonds()), kChipItem, [isUp](MsgBoxBtnType answer) {
                       if (answer != MsgBoxBtnType::OK) return;
                       // The dig is sent from the purchase's own callback, never alongside it.
                       // These callbacks capture only the tab value and not the panel, so they do
                       // not depend on the screen still being open.
                       CommonCardLottery::RequestBuyLotteryItem(CommonCardLottery::kDiggingChip,
                                                                [isUp] { CommonCardLottery::RequestSelectCard(1, isUp); });
                   });
}

// ---- history, help, closed face, leaving ----

void LotteryPanel::OnRecordBtnClick() {
    // The history view replaces the idle view before the reply arrives, so both outcomes below
    // need a way back to idle.
    PanelParts::SetShown(RecordMsgInfo, true);
    PanelParts::SetShown(IdleStateRoot, false);
    PanelParts::SetShown(HelpBtn, false);
    // The reply and the closing of the history come later, possibly after the screen is gone, so
    // both go through this Ref instead of a bare pointer.
    Engine::Ref<LotteryPanel> self = this;
    auto backToIdle = [self] {
        if (!self) return;
        PanelParts::SetShown(self->IdleStateRoot, true);
        PanelParts::SetShown(self->HelpBtn, true);
    };
    CommonCardLottery::RequestLotterHistoryData(
        [self, backToIdle](const auto& data, int total) {
            // The way back is handed to the history view along with the data, rather than being
            // run here.
            if (self) self->RecordMsgInfo->SetData(data, total, backToIdle);
        },
        [self, backToIdle] {
            // A refused history leaves no box to close: the idle view comes back at once.
            if (self) PanelParts::SetShown(self->RecordMsgInfo, false);
            backToIdle();
        });
}

void LotteryPanel::OnHelpBtnClick() {
    // A second click would find ChooseStateRoot already hidden and remember it as not shown, so
    // closing the help would not bring the selection back.
    if (helpShowing) return;
    helpShowing = true;
    // Remembered before hiding, so that closing the help restores the selection only if it was
    // showing. Opened from idle, the value is false and the root stays hidden.
    const bool chooseShown = ChooseStateRoot && ChooseStateRoot->activeSelf();
    PanelParts::SetShown(ChooseStateRoot, false);
    Engine::Ref<LotteryPanel> self = this;
    MsgBox()->Show(Doc(6514), Doc(6515), [self, chooseShown](MsgBoxBtnType) {
        if (!self) return;
        // Any answer ends the help, which is why the callback ignores its argument. OpenPanel
        // clears the flag as well.
        self->helpShowing = false;
        if (chooseShown) PanelParts::SetShown(self->ChooseStateRoot, true);
    });
}

// The box lies under CloseStateRoot, so it can be seen only while the closed face is shown.
void LotteryPanel::OnCloseTipBtnClick() { PanelParts::SetShown(closeTipsBox, true); }

void LotteryPanel::OnCloseTipBoxBtnClick() { PanelParts::SetShown(closeTipsBox, false); }

void LotteryPanel::OnBackBtnClick() {
    // Copied to a local because unloading the scene destroys this panel and the member with it.
    // The callback runs last, once the unload has been requested and the companion panel closed,
    // and it may be empty.
    std::function<void()> back = _backCallback;
    Engine::SceneManager::UnloadSceneAsync(kScene);
    UIMgr::ClosePanel<LotteryUIPanel>();
    if (back) back();
}

}  // namespace Norvane
