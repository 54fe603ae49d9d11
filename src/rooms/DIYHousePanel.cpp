/*
 * Decides what the donut shop screen shows when it opens, working from one shared shop record.
 * OnShow reads that record and then either chains dialogues through PlayThen or goes straight to
 * InitNPC and InitState, which start the walk-in and draw the customer markers. A dialogue's value
 * is reset on the record before it plays, so when EndingCheck runs again as the callback it moves
 * on to the next value. Dialogue and server callbacks are guarded by the liveness token, and
 * tweens are stopped by their string ids. ClearUIComponents ends both and then drops the widget
 * references.
 */
#include "rooms/DIYHousePanel.h"

#include "ui/panels/PanelParts.h"
#include "core/events/GameSystemEvents.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "protocol/SprotoType/DIYActivityData.h"
#include "protocol/SprotoType/DIYData.h"
#include "rooms/DIYClickTips.h"
#include "rooms/DIYHelpPanel.h"
#include "rooms/DIYHouseFoodSlot.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "ui/widgets/Dragable.h"
#include "ui/widgets/Dropable.h"
#include "rooms/DIYHouse.h"
#include "rooms/RoomDialogue.h"
#include "tables/DocModel.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/UIInput.h"

namespace Norvane {
namespace {

using SprotoType::DIYActivityData;

// These ids tie a tween to the calls that stop it: InitState starts the walk-in and the fade under
// them, and OnClose and ClearUIComponents kill by the same strings.
constexpr const char* kNpcMove = "DIY_NPC_MOVE";
constexpr const char* kTipsMove = "DIY_TIPS_MOVE";
constexpr const char* kMainViewFade = "DIY_MAINVIEW_FADE";
constexpr const char* kCan = "DIYStore_icon_enter_can";
constexpr const char* kCannot = "DIYStore_icon_enter_cannot";

// A missing record or list counts as no orders, and null entries are skipped, so the callbacks may
// dereference the order without checking it.
template <class F>
void ForEachOrder(const std::shared_ptr<SprotoType::DIYData>& data, F f) {
    if (!data || !data->activity_data()) return;
    for (const auto& order : *data->activity_data())
        if (order) f(order);
}

}  // namespace

void DIYHousePanel::Log(const std::string& line) const { Engine::Log::Info("[ DIYHousePanel:]{}", line); }

// Falls back to 0 when the panel's object carries no Canvas.
int DIYHousePanel::SortIndex() const {
    const Engine::Canvas* canvas = gameObject()->GetComponent<Engine::Canvas>();
    return canvas ? canvas->sortingOrder() : 0;
}

// proxy is a plain pointer that may be null; ReadRecord and OnStartClick both test it before use.
void DIYHousePanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<DIYHousePanelData>(data);
    proxy = DIYHouse::Current();
    backBtn_ = PanelParts::Get<Engine::Button>(this, "backBtn");
    homeBtn_ = PanelParts::Get<Engine::Button>(this, "homeBtn");
    helpBtn_ = PanelParts::Get<Engine::Button>(this, "helpBtn");
    mainView_ = PanelParts::Get<Engine::CanvasGroup>(this, "mainView");
    startBtn_ = PanelParts::Get<Engine::Button>(this, "mainView/startBtn");
    guest01_ = PanelParts::Get<Engine::Image>(this, "mainView/guest01");
    guest02_ = PanelParts::Get<Engine::Image>(this, "mainView/guest02");
    redPoint_ = PanelParts::Get<Engine::GameObject>(this, "mainView/redPoint", PanelParts::kHidden);
    npcAvatar_ = PanelParts::Get<Engine::RectTransform>(this, "mainView/npcAvatar");
    clickTips_ = PanelParts::Get<DIYClickTips>(this, "mainView/clickTips");
    makeView_ = PanelParts::Get<Engine::CanvasGroup>(this, "makeView");
    mask_ = PanelParts::Get<Engine::GameObject>(this, "mask", PanelParts::kHidden);
    BindMakeView();
}

void DIYHousePanel::RegisterUIEvent() {
    UIInput::AddOnClickEvent(backBtn_.Get(), this, [this] { CloseSelf(false); });
    UIInput::AddOnClickEvent(homeBtn_.Get(), this, [this] { CloseSelf(false); });
    UIInput::AddOnClickEvent(helpBtn_.Get(), this, [this] { OnHelpClick(); });
    UIInput::AddOnClickEvent(startBtn_.Get(), this, [this] { OnStartClick(); });
    UIInput::AddOnClickEvent(remakeBtn_.Get(), this, [this] { OnremakeBtnClick(); });
    UIInput::AddOnClickEvent(showTipsBtn_.Get(), this, [this] { OnShowTipsBtnClick(); });
    // An update replaces _DIYData without redrawing, so the markers and badge keep their old look
    // until InitState runs again, while a press on start already searches the new record.
    subscriptions_.Listen<&DIYHousePanel::OnDIYDataUpdate>(GameSystemEvents::OnDIYDataUpdate, this);
}

DIYHousePanel::DIYHousePanel() = default;
DIYHousePanel::~DIYHousePanel() = default;

Engine::Image* DIYHousePanel::guest01() const { return guest01_.Get(); }
Engine::Image* DIYHousePanel::guest02() const { return guest02_.Get(); }
Engine::GameObject* DIYHousePanel::redPoint() const { return redPoint_.Get(); }
Engine::GameObject* DIYHousePanel::mask() const { return mask_.Get(); }
Engine::CanvasGroup* DIYHousePanel::mainView() const { return mainView_.Get(); }
DIYClickTips* DIYHousePanel::clickTips() const { return clickTips_.Get(); }

void DIYHousePanel::OnDIYDataUpdate(int, const EventArgs&) { ReadRecord(); }

void DIYHousePanel::ReadRecord() { _DIYData = proxy ? proxy->GetDIYData() : nullptr; }

// The callers' callbacks capture this, so the token is taken before the dialogue starts and tested
// when it ends. Once ClearUIComponents has ended the liveness, a dialogue that finishes late does
// nothing.
void DIYHousePanel::PlayThen(int dialogue, std::function<void()> ended) {
    const Engine::Liveness::Token alive = liveness_.Handle();
    RoomDialogue d;
    d.id = dialogue;
    RoomDialogue::Play(UILevel::Level2, d, [alive, ended = std::move(ended)](int) {
        if (alive.Alive() && ended) ended();
    });
}

void DIYHousePanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    ReadRecord();
    // Forgets the previous order, so each show starts with no current quest before InitState looks
    // for one in progress.
    _CurrentQuestData = nullptr;
    _CurrentQuest = DonutQuest{};
    // Without a record the view is still drawn: InitState counts zero waiting orders, which gives
    // both markers the "cannot" picture and hides the badge.
    if (!_DIYData) {
        Log("no shop record");
        InitState();
        return;
    }
    // -1 means no dialogue is stored. The opening dialogue returns early, so an ending stored
    // beside it waits: with firstSP 5 and endingSP 40, this show plays 5 and leaves 40 on the
    // record for a later show.
    if (_DIYData->firstSP() != -1) {
        const int first = static_cast<int>(_DIYData->firstSP());
        _DIYData->set_firstSP(-1);
        PlayThen(first, [this] {
            InitNPC();
            InitState();
        });
        return;
    }
    if (_DIYData->endingSP() != -1 || _DIYData->achievementchr() != -1) {
        EndingCheck();
        return;
    }
    CheckRedPoint();
    InitNPC();
    InitState();
}

// Plays at most one dialogue per call and passes itself as the callback, so the ending comes
// first, the character dialogue second, and the third call falls through to the fresh show. It
// reads _DIYData anew each time, so a record that arrived during a dialogue is the one checked
// next.
void DIYHousePanel::EndingCheck() {
    if (_DIYData && _DIYData->endingSP() != -1) {
        const int ending = static_cast<int>(_DIYData->endingSP());
        _DIYData->set_endingSP(-1);
        PlayThen(ending, [this] { EndingCheck(); });
        return;
    }
    if (_DIYData && _DIYData->achievementchr() != -1) {
        const int chr = static_cast<int>(_DIYData->achievementchr());
        _DIYData->set_achievementchr(-1);
        PlayThen(chr, [this] { EndingCheck(); });
        return;
    }
    if (Engine::GameObject* m = mask_.Get()) m->SetActive(false);
    // Both values are -1 here or there is no record, so OnShow does not come straight back through
    // this path unless ReadRecord brings in a record with new values.
    OnShow(nullptr);
}

// State 1 marks an order being made. Orders that are merely waiting do not stop the clearing.
void DIYHousePanel::CheckRedPoint() {
    if (!_DIYData || _DIYData->game_num() > 0) return;
    bool making = false;
    ForEachOrder(_DIYData, [&](const auto& order) { making = making || order->state() == 1; });
    if (!making) ServerRedPoints::ClickRedPoint(RedPointModuleType::ActivityPoint, kEventId);
}

void DIYHousePanel::InitState() {
    // An order being made: the making view takes over for it.
    const bool making = checkHasQuesting();
    // The owner is put back at the start position on every call, so a repeated show walks him in
    // again instead of leaving him where he last stood.
    Engine::RectTransform* npc = npcAvatar_.Get();
    if (npc) {
        Engine::Vector3 p = npc->localPosition();
        p.x = kNpcStartX;
        npc->SetLocalPosition(p);
    }
    if (!making) {
        if (npc) {
            // Kills an earlier walk-in first, so two moves never compete for the same position.
            Engine::Tweens::Kill(kNpcMove);
            Engine::Vector3 p = npc->localPosition();
            p.x = kNpcEndX;
            Engine::Ref<DIYClickTips> tips = clickTips_;
            // Half a second of delay plus half a second of movement brings the greeting about one
            // second after the show. The callback holds its own reference to the bubble and tests
            // it, so it does not depend on the panel.
            Engine::Tweens::LocalMove(npc, p, 0.5f).SetDelay(0.5f).SetId(kNpcMove).OnComplete([tips] {
                // The owner greets with a chef tip as if tapped.
                if (DIYClickTips* bubble = tips.Get()) bubble->OnClickNPC();
            });
        }
        if (Engine::CanvasGroup* make = makeView_.Get()) {
            make->SetAlpha(0);
            // An alpha of 0 only hides the group; raycasts are switched off as well so the
            // invisible making view cannot take the taps meant for the main view.
            make->SetBlocksRaycasts(false);
        }
        if (Engine::CanvasGroup* main = mainView_.Get()) {
            main->SetAlpha(0);
            Engine::Tweens::Kill(kMainViewFade);
            Engine::UiTweens::Fade(main, 1, 0.5f).SetId(kMainViewFade);
            main->SetBlocksRaycasts(true);
        }
    }
    // State 0 is a waiting order. States {0, 2} give waiting 1: the first marker shows "can", the
    // second "cannot", and the badge is on. A third waiting order changes nothing, since there are
    // two markers.
    int waiting = 0;
    ForEachOrder(_DIYData, [&](const auto& order) { waiting += order->state() == 0 ? 1 : 0; });
    PanelParts::SetAtlasSprite(guest01_.Get(), waiting >= 1 ? kCan : kCannot);
    PanelParts::SetAtlasSprite(guest02_.Get(), waiting >= 2 ? kCan : kCannot);
    if (Engine::GameObject* badge = redPoint_.Get()) badge->SetActive(waiting > 0);
}

// The first order in list order with state 0 wins. The shared pointer keeps that order alive until
// the reply, even if an update replaces the record in the meantime.
void DIYHousePanel::OnStartClick() {
    std::shared_ptr<DIYActivityData> first;
    ForEachOrder(_DIYData, [&](const auto& order) {
        if (!first && order->state() == 0) first = order;
    });
    if (!first || !proxy) {
        MessageTips::Show(kNoWaitingOrderDoc);
        return;
    }
    const int quest = static_cast<int>(first->donut_quest_id());
    const Engine::Liveness::Token alive = liveness_.Handle();
    // The reply may come after the panel was cleared, so the token is tested before this is
    // touched.
    proxy->RequestStartMake(quest, [this, alive, first, quest] {
        if (alive.Alive()) OpenDonutGame(first, quest);
    });
}

void DIYHousePanel::OnHelpClick() {
    auto data = std::make_shared<DIYHelpPanelData>();
    data->content = DocModel::Instance().GetDocContentById(kHelpDoc);
    UIMgr::OpenPanel<DIYHelpPanel>(UILevel::Level3, data);
}

void DIYHousePanel::OnClose() {
    Engine::Tweens::Kill(kNpcMove);
    Engine::Tweens::Kill(kTipsMove);
    Engine::Tweens::Kill(kMainViewFade);
}

// Repeats the kills of OnClose, so the cleanup holds without relying on a close having come first.
// Ending the liveness here is what silences pending dialogue and start callbacks.
void DIYHousePanel::ClearUIComponents() {
    Engine::Tweens::Kill(kNpcMove);
    Engine::Tweens::Kill(kTipsMove);
    Engine::Tweens::Kill(kMainViewFade);
    Engine::Tweens::KillTarget(this);
    liveness_.End();
    // The slots are cleared while their references still resolve; after the array is reset they
    // could no longer be reached from here.
    for (auto& slot : foodSlots)
        if (DIYHouseFoodSlot* s = slot.Get()) s->Clear();
    foodSlots = {};
    foodlevels_ = {};
    npcGo_ = nullptr;
    spdRoleContent_ = nullptr;
    chrAvatar_ = nullptr;
    tab_ = tips_ = nullptr;
    tipsstate1_ = tipsstate2_ = box_ = giftbox_ = foodroot_ = foodplate_ = finalGift_ = nullptr;
    tipsicon1_ = tipsicon2_ = headicon_ = nameicon_ = finalGiftImage_ = nullptr;
    tipsleft1_ = tipsleft2_ = tipsdesc_ = question_ = nullptr;
    showTipsBtn_ = remakeBtn_ = nullptr;
    dragablePlate_ = nullptr;
    dropableGiftbox_ = nullptr;
    backBtn_ = homeBtn_ = helpBtn_ = startBtn_ = nullptr;
    mask_ = redPoint_ = nullptr;
    mainView_ = makeView_ = nullptr;
    guest01_ = guest02_ = nullptr;
    npcAvatar_ = nullptr;
    clickTips_ = nullptr;
}

NORVANE_REGISTER_PANEL(DIYHousePanel)

}  // namespace Norvane
