/*
 * Runs a character's relationship page: profile, dandelion block, status and opinion texts, and a
 * road map of RP steps that folds and expands. InitUI finds the widgets, RegisterUIEvent connects
 * taps and data events, and OnShow fills everything for the character id in mData. RefreshRoadMap
 * stores the selected steps in roadMap_, which the list callback, the progress bar, row taps and
 * the jump to the locked step all read. isExpand_ records the settled state of the road map; a
 * switch animates first and changes it when the movement completes.
 */
#include "bonds/relationship/RPRewardPanel.h"

#include "bonds/relationship/CharacterDocModel.h"
#include "bonds/relationship/ChrOpinionPanel.h"
#include "bonds/relationship/CommonDandelion.h"
#include "bonds/relationship/RPRewardItem.h"
#include "core/events/GameSystemEvents.h"
#include "core/services/ProxyManager.h"
#include "core/util/StringHelper.h"
#include "engine/Runtime.h"
#include "engine/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTweens.h"
#include "mainscreen/MainPanel.h"
#include "mainscreen/EventRecords.h"
#include "navigation/OpenFund.h"
#include "tables/TexIconModel.h"
#include "ui/widgets/RewardItem.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "items/store/ItemProxy.h"
#include "navigation/CommonJumpPanel.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/DandelionData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "tables/CharacterModel.h"
#include "tables/ConstDataModel.h"
#include "tables/DandelionModel.h"
#include "tables/RPdiagramModel.h"
#include "tables/DocModel.h"
#include "ui/atlas/AtlasManager.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/screen/PolygonImage.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonTopBarInfo.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace Norvane {

namespace {

PlayerInfoProxy* Player() { return ProxyManager::GetProxy<PlayerInfoProxy>(); }

std::string DocText(int id) { return DocModel::Instance().GetDocContentById(id); }

// A missing player proxy or character record counts as not a couple, so callers need no check of
// their own.
bool IsCouple(int chrId) {
    PlayerInfoProxy* player = Player();
    const auto record = player ? player->GetCharacterInfoById(chrId) : nullptr;
    return record && record->cp_state() == 1;
}

}  // namespace

void RPRewardPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<RPRewardPanelData>(data);
    Engine::GameObject* root = gameObject();
    bg_ = PanelParts::Get<Engine::RawImage>(root, "bg");
    topRoot_ = PanelParts::Get<CommonTopBarInfo>(root, "topRoot");
    if (CommonTopBarInfo* bar = topRoot_.Get()) backBtn_ = bar->backBtn();
    dandelionBigIcon_ = PanelParts::Get<Engine::Image>(root, "dandelionBigIcon");
    dandelionIcon_ = PanelParts::Get<Engine::Image>(root, "dandelionIcon");
    dandelionDays_ = PanelParts::Get<Engine::Text>(root, "dandelionDays");
    dandelionInfo_ = PanelParts::Get<Engine::Button>(root, "dandelionInfo");
    resignBtn_ = PanelParts::Get<Engine::Button>(root, "resignBtn");
    mainChrBtn_ = PanelParts::Get<Engine::Button>(root, "mainChrBtn");
    mainChrHelpBtn_ = PanelParts::Get<Engine::Button>(root, "mainChrHelpBtn");
    chrStatus_ = PanelParts::Get<Engine::Text>(root, "chrInfo/chrStatus");
    opinion_ = PanelParts::Get<Engine::Text>(root, "opinion");
    opinionHistoryBtn_ = PanelParts::Get<Engine::Button>(root, "opinionHistoryBtn");
    slider_ = PanelParts::Get<Engine::Slider>(root, "slider");
    // The order must match the fields array in RefreshProfile, which fills these texts by
    // position: name, age, origin, height, weight.
    const char* profile[] = {"chrInfo/chrName", "chrInfo/chrAge", "chrInfo/chrBorn", "chrInfo/chrStature", "chrInfo/chrWeight"};
    for (std::size_t i = 0; i < profile_.size(); ++i) profile_[i] = PanelParts::Get<Engine::Text>(root, profile[i]);
    chrNameImg_ = PanelParts::Get<Engine::Image>(root, "chrNameImg");
    polygon_ = PanelParts::Get<PolygonImage>(root, "chrInfo/attricube_panel_data");
    rpNum_ = PanelParts::Get<Engine::Text>(root, "rpNum");
    rPPointTop_ = PanelParts::Get<Engine::Text>(root, "rPPointTop");
    chrPicture_ = PanelParts::Get<Engine::RawImage>(root, "chrPicture");
    chrInfo_ = PanelParts::Get<Engine::CanvasGroup>(root, "chrInfo");
    switchBtn_ = PanelParts::Get<Engine::Button>(root, "switchBtn");
    switchImg_ = PanelParts::Get<Engine::Image>(root, "switchBtn/img");
    switchEmptyBtn_ = PanelParts::Get<Engine::Button>(root, "switchEmptyBtn");
    fundBtn_ = PanelParts::Get<Engine::Button>(root, "fundBtn");
    unlockImgTips_ = PanelParts::Get<Engine::Image>(root, "unlockImgTips");
    list_ = PanelParts::Get<Engine::LoopListView>(root, "rpRewardListView");
    listGroup_ = PanelParts::Get<Engine::CanvasGroup>(root, "rpRewardListView");
    listScroll_ = PanelParts::Get<Engine::ScrollRect>(root, "rpRewardListView");
    listRect_ = PanelParts::Get<Engine::RectTransform>(root, "rpRewardListView");
    if (Engine::LoopListView* list = list_.Get()) {
        // The list starts with no rows because the steps are not known yet; RefreshRoadMap sets
        // the real count.
        list->InitListView(0, [this](Engine::LoopListView* view, int index) { return OnGetItemByIndex(view, index); });
        mContent = list->content();
    }
    // Hidden from the start, as Update shows it only once the expanded list is scrolled to its
    // end.
    if (Engine::Image* tips = unlockImgTips_.Get()) tips->gameObject()->SetActive(false);
}

void RPRewardPanel::InitBlurTexture(std::shared_ptr<Engine::Texture> texture) {
    UIPanel::InitBlurTexture(texture);
    // Without a blur texture the background gets an empty name, so no earlier picture's name is
    // kept.
    if (Engine::RawImage* raw = bg_.Get()) raw->SetTexture(blurTexture() ? blurTexture()->name() : std::string());
}

void RPRewardPanel::RegisterUIEvent() {
    // The top bar's callbacks look the panel up through this reference when they run, so a panel
    // that has gone is skipped instead of being used through a dangling pointer.
    Engine::Ref<RPRewardPanel> self(this);
    if (CommonTopBarInfo* bar = topRoot_.Get())
        bar->InitTopbar(
            this, [self] { if (RPRewardPanel* p = self.Get()) p->CloseSelf(false); },
            [self] {
                // The home action closes this page before opening MainPanel. MainPanel opens even
                // when the reference no longer yields a panel.
                if (RPRewardPanel* p = self.Get()) p->CloseSelf(false);
                UIMgr::OpenPanel<MainPanel>(UILevel::Level1);
            });
    UIInput::AddOnClickEvent(backBtn_.Get(), this, [this] { CloseSelf(false); });
    UIInput::AddOnClickEvent(dandelionInfo_.Get(), this, [this] { OnDandelionInfoClick(); });
    UIInput::AddOnClickEvent(resignBtn_.Get(), this, [this] { OnResignBtnClick(); });
    UIInput::AddOnClickEvent(mainChrBtn_.Get(), this, [this] { OnMainChrBtnClick(); });
    UIInput::AddOnClickEvent(opinionHistoryBtn_.Get(), this, [this] { OnOpinionHistoryBtnClick(); });
    UIInput::AddOnClickEvent(mainChrHelpBtn_.Get(), this, [] { MessageTips::Show(DocText(kDocMainChrHelp)); });
    UIInput::AddOnClickEvent(switchBtn_.Get(), this, [this] { OnSwitchBtnClick(); });
    UIInput::AddOnClickEvent(switchEmptyBtn_.Get(), this, [this] { OnSwitchBtnClick(); });
    UIInput::AddOnClickEvent(fundBtn_.Get(), this, [this] { OnFundBtnClick(); });
    subscriptions_.Listen<&RPRewardPanel::OnPlayerDataUpdate>(GameSystemEvents::OnPlayerDataUpdate, this);
    subscriptions_.Listen<&RPRewardPanel::OnDandelionDataUpdate>(GameSystemEvents::OnDandelionDataUpdate, this);
}

// Drops the widget references but leaves mData, roadMap_ and isExpand_ alone. A widget added to
// InitUI needs its line here too, or its reference outlasts the clearing.
void RPRewardPanel::ClearUIComponents() {
    bg_ = nullptr;
    topRoot_ = nullptr;
    backBtn_ = nullptr;
    dandelionBigIcon_ = nullptr;
    dandelionIcon_ = nullptr;
    dandelionDays_ = nullptr;
    dandelionInfo_ = nullptr;
    resignBtn_ = nullptr;
    mainChrBtn_ = nullptr;
    mainChrHelpBtn_ = nullptr;
    chrStatus_ = nullptr;
    opinion_ = nullptr;
    opinionHistoryBtn_ = nullptr;
    list_ = nullptr;
    slider_ = nullptr;
    for (auto& t : profile_) t = nullptr;
    chrNameImg_ = nullptr;
    polygon_ = nullptr;
    rpNum_ = nullptr;
    rPPointTop_ = nullptr;
    chrPicture_ = nullptr;
    chrInfo_ = nullptr;
    listGroup_ = nullptr;
    listScroll_ = nullptr;
    listRect_ = nullptr;
    mContent = nullptr;
    switchBtn_ = nullptr;
    switchImg_ = nullptr;
    switchEmptyBtn_ = nullptr;
    fundBtn_ = nullptr;
    unlockImgTips_ = nullptr;
}

void RPRewardPanel::OnBeforeDestroy() {
    // Killed without completing: a switch half way must not run its end on a page going away.
    if (Engine::Runtime::Current()) {
        // These ids must equal the ones given to the tweens in OnSwitchBtnClick, or the kill would
        // miss them.
        Engine::Tweens::Kill("rpRewardListView");
        Engine::Tweens::Kill("chrInfo");
    }
    UIPanel::OnBeforeDestroy();
}

// The order matters. RefreshProfile makes chrInfo opaque, and OnRoadMapExpand must come later to
// hide it again. RefreshRoadMap must come before OnRoadMapFold, which ends by jumping to a row of
// the road map just selected. isExpand_ is not reset, so a page shown again comes back in the
// state it was left in.
void RPRewardPanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    RefreshMainChrState();
    RefreshDandelionState();
    RefreshProfile();
    RefreshStatusAndOpinion();
    RefreshRoadMap();
    if (isExpand_)
        OnRoadMapExpand();
    else
        OnRoadMapFold();
    if (listGroup_.Get()) listGroup_->SetAlpha(1.f);
    // The fund button appears only while a record for the fund event is held.
    if (Engine::Button* fund = fundBtn_.Get())
        fund->gameObject()->SetActive(EventRecords::Held(kFundEvent) != nullptr);
}

void RPRewardPanel::RefreshProfile() {
    const int chr = chrId();
    if (const Character* row = CharacterModel::Instance().GetCharacterById(chr)) {
        const std::string* fields[] = {&row->descName, &row->descAge, &row->descArea, &row->descHeight, &row->descWeight};
        for (std::size_t i = 0; i < profile_.size(); ++i)
            if (Engine::Text* t = profile_[i].Get()) t->SetText(*fields[i]);
    }
    if (chrInfo_.Get()) chrInfo_->SetAlpha(1.f);
    if (Engine::RawImage* picture = chrPicture_.Get()) {
        // The picture name is built from the id: character 2 uses RP_img_photo_02. If no such
        // texture is found, the name is cleared so that another character's photo does not stay.
        auto texture = TexIconModel::Instance().GetTextureByName(fmt::format("RP_img_photo_0{}", chr), "Character");
        picture->SetTexture(texture ? texture->name() : std::string());
    }
    // Ids 1 to 4 map to entries 0 to 3 of roleNameCfg. The range test also keeps out id 0, which
    // chrId returns when the page has no data and which would index before the array.
    if (Engine::Image* plate = chrNameImg_.Get(); plate && chr >= 1 && chr <= 4)
        plate->SetSprite(roleNameCfg[static_cast<std::size_t>(chr - 1)]);
    PlayerInfoProxy* player = Player();
    const auto record = player ? player->GetCharacterInfoById(chr) : nullptr;
    if (PolygonImage* polygon = polygon_.Get(); polygon && record) {
        // The position in this array is the polygon's corner index, so reordering the values would
        // move attributes to other corners. Without a record the polygon is left as it was.
        const int values[] = {record->courage(), record->wisdom(), record->tenacity(),
                              record->kindness(), record->temperance(), record->transcendence()};
        for (int v = 0; v < 6; ++v) polygon->SetValue(v, static_cast<float>(values[v]));
    }
}

// Selects the steps for the character's current RP and passes them to the list, the number texts
// and the bar. roadMap_ must be replaced before the list is touched, because the list asks
// OnGetItemByIndex for rows and that reads roadMap_.
void RPRewardPanel::RefreshRoadMap() {
    PlayerInfoProxy* player = Player();
    const auto record = player ? player->GetCharacterInfoById(chrId()) : nullptr;
    const int rp = record ? record->rp() : 0;
    roadMap_ = RPRoadMap::Select(RPdiagramModel::Instance().GetRPRewardById(chrId()), rp,
                                 ConstDataModel::Instance().GetIntById(kConstLookAhead));
    ShowLog(fmt::format("lockIdx : {}", roadMap_.lockIdx));
    if (Engine::LoopListView* list = list_.Get()) {
        // Step 0 has no row of its own, so 8 steps make 7 rows. The max turns the -1 of an empty
        // road map into 0.
        list->SetListItemCount(std::max(roadMap_.count() - 1, 0), true);
        // The count may be unchanged while the steps or the RP differ, so the visible rows are
        // filled again as well.
        list->RefreshAllShownItem();
    }
    if (Engine::Text* t = rpNum_.Get()) t->SetText(std::to_string(rp));
    if (Engine::Text* t = rPPointTop_.Get()) t->SetText(std::to_string(rp));
    SetProgress(static_cast<float>(rp), roadMap_.count() - 1, roadMap_.springBack);
}

// Sizes the bar to the rows beside it and sets its fill. count is the number of rows, one less
// than the number of steps, while rps holds the RP of all steps including step 0. The fraction is
// returned even when the page has no slider.
float RPRewardPanel::SetProgress(float rp, int count, int springBack) {
    std::vector<int> rps;
    for (const RPdiagram* step : roadMap_.steps) rps.push_back(step->RP);
    const float p = RPRoadMap::Progress(rps, rp, count);
    Engine::Slider* bar = slider_.Get();
    if (!bar) return p;
    // With no spring-back row the background's lower edge is raised by 120; otherwise it reaches
    // the bottom of the bar.
    if (Engine::GameObject* bg = PanelParts::Find<Engine::GameObject>(bar->gameObject(), "Background"))
        if (auto* rect = bg->GetComponent<Engine::RectTransform>()) rect->SetOffsetMin({rect->offsetMin().x, springBack < 1 ? 120.f : 0.f});
    bar->SetMaxValue(100.f);
    if (auto* rect = bar->gameObject()->GetComponent<Engine::RectTransform>()) {
        // The bar is as long as count rows of kRowHeight. An empty road map passes count -1, which
        // is clamped so the height never turns negative.
        rect->SetSizeDelta({40.f, static_cast<float>(std::max(count, 0)) * RPRoadMap::kRowHeight});
        rect->SetAnchoredPosition({rect->anchoredPosition().x, -10.f});
    }
    // The fraction is scaled to the maximum of 100 set above, so a progress of 0.4 becomes 40. The
    // maximum is set first so that the value is within range when it arrives.
    bar->SetValue(p * 100.f);
    return p;
}

// Supplies the row for a list index, where row i shows steps[i + 1]. With 8 steps, indexes 0 to 6
// are valid and show steps 1 to 7; anything else gets null.
Engine::LoopListViewItem* RPRewardPanel::OnGetItemByIndex(Engine::LoopListView* view, int index) {
    if (index < 0 || index + 1 >= roadMap_.count()) return nullptr;
    Engine::LoopListViewItem* item = view->NewListViewItem(RPRewardItem::TypeName);
    auto* row = item ? item->GetComponent<RPRewardItem>() : nullptr;
    if (!row) return item;
    // The list hands out used items again, so the part lookup and the click handler are set up
    // once per item, while SetItemData below runs for each request.
    if (!item->isInitHandlerCalled()) {
        item->SetInitHandlerCalled(true);
        row->InitItem();
        Engine::Ref<RPRewardPanel> self(this);
        // The index comes in as an argument and is not captured, because a captured one would stay
        // fixed to the first row this item served.
        row->onItemClick = [self](int i, const std::any&) {
            if (RPRewardPanel* p = self.Get()) p->OnItemClick(i);
        };
    }
    row->SetItemData(roadMap_.steps[static_cast<std::size_t>(index + 1)], index, roadMap_.curIdx);
    return item;
}

// Tells the player what a locked step still needs. The index is checked again because the road map
// may have been selected anew since the row was filled, and RP and level are read at the tap, not
// taken from the row.
void RPRewardPanel::OnItemClick(int index) {
    if (index < 0 || index + 1 >= roadMap_.count()) return;
    const RPdiagram& step = *roadMap_.steps[static_cast<std::size_t>(index + 1)];
    PlayerInfoProxy* player = Player();
    const int rp = player ? player->GetRP(chrId()) : 0;
    const int level = player ? player->GetLevel() : 0;
    // The two conditions are independent. For a step with RP 500 and Target 20, a player at RP 300
    // and level 10 gets both messages, and one who meets both gets none.
    if (rp < step.RP) MessageTips::Show(StringHelper::Fmt("共鸣度需达到{0}", {step.RP}));
    if (level < step.Target) MessageTips::Show(StringHelper::Fmt("目标卡需达到{0}", {step.Target}));
}

// Joins a status text chosen by level with one chosen by the character's highest attribute. The
// second part is added only above kAttrStatusLevel; at exactly that level it is still empty.
// Without a player proxy both texts stay as they are, while a missing character record counts as
// RP 0.
void RPRewardPanel::RefreshStatusAndOpinion() {
    PlayerInfoProxy* player = Player();
    if (!player) return;
    const int chr = chrId();
    const int level = player->GetLevel();
    const auto& docs = CharacterDocModel::Instance();
    const std::string byLevel = docs.GetPlayerStatusByLevel(chr, level);
    const std::string byAttr =
        level > kAttrStatusLevel ? docs.GetPlayerStatusByAttr(chr, player->GetMaxAttrType(chr)) : std::string();
    if (Engine::Text* t = chrStatus_.Get()) t->SetText(byLevel + byAttr);
    const auto record = player->GetCharacterInfoById(chr);
    const int rp = record ? record->rp() : 0;
    if (Engine::Text* t = opinion_.Get()) t->SetText(docs.GetPlayerOpinion(chr, rp, IsCouple(chr)));
}

// Refreshes just the main-character button; the road map, profile and texts are filled by OnShow.
void RPRewardPanel::OnPlayerDataUpdate(int, const EventArgs&) { RefreshMainChrState(); }

void RPRewardPanel::OnDandelionDataUpdate(int, const EventArgs&) { RefreshDandelionState(); }

// These accessors give null until InitUI has found the widget and again after ClearUIComponents.
Engine::Button* RPRewardPanel::resignBtn() const { return resignBtn_.Get(); }
Engine::Button* RPRewardPanel::mainChrBtn() const { return mainChrBtn_.Get(); }
Engine::Image* RPRewardPanel::dandelionIcon() const { return dandelionIcon_.Get(); }
Engine::Image* RPRewardPanel::dandelionBigIcon() const { return dandelionBigIcon_.Get(); }
Engine::Text* RPRewardPanel::dandelionDays() const { return dandelionDays_.Get(); }
Engine::Text* RPRewardPanel::chrStatus() const { return chrStatus_.Get(); }
Engine::Text* RPRewardPanel::opinion() const { return opinion_.Get(); }

Engine::LoopListView* RPRewardPanel::rpRewardListView() const { return list_.Get(); }
Engine::Slider* RPRewardPanel::slider() const { return slider_.Get(); }
Engine::Text* RPRewardPanel::profileText(int i) const {
    // An index outside the profile texts gives null instead of reading past the array.
    return i >= 0 && i < static_cast<int>(profile_.size()) ? profile_[static_cast<std::size_t>(i)].Get() : nullptr;
}

// Gives 0 when the page was opened without matching data, so callers go through their lookups with
// an id instead of a null pointer.
int RPRewardPanel::chrId() const { return mData ? mData->chrId : 0; }

// The button is disabled only when player data is loaded and names this character. Until then it
// stays tappable, and OnMainChrBtnClick makes the same comparison again.
void RPRewardPanel::RefreshMainChrState() {
    Engine::Button* button = mainChrBtn_.Get();
    if (!button) return;
    PlayerInfoProxy* player = Player();
    const bool isMain = player && player->playerInfo && player->playerInfo->main_chr() == chrId();
    button->SetInteractable(!isMain);
}

// Redraws the dandelion block from the held record, both on show and after each update event, so
// it must set the hidden states as well as the visible ones.
void RPRewardPanel::RefreshDandelionState() {
    const auto record = CommonDandelion::GetDandelionByChrId(chrId());
    const bool couple = IsCouple(chrId());
    const int sortIndex = LayerSortIndex();
    if (Engine::Image* big = dandelionBigIcon_.Get()) {
        // Both effects are set on each refresh, one on and one off, so that a change of the couple
        // state does not leave the two showing together.
        UIEffects::SetEffectActive("Effect_DandelionBigIcon_red", big->transform(), sortIndex, couple);
        UIEffects::SetEffectActive("Effect_DandelionBigIcon_white", big->transform(), sortIndex, !couple);
        big->SetEnabled(true);
        big->SetSprite(couple ? "RP_img_dandelion_Lovers" : "RP_img_dandelion");
    }
    // Without a record the block shows no day count and offers no re-sign.
    const int days = record ? record->dandelion_a() : 0;
    if (Engine::Image* icon = dandelionIcon_.Get()) {
        // The icon depends on the day count and on the couple flag, passed as 1 or -1. An id of -1
        // is not looked up in the atlas, and the icon then keeps its sprite.
        const int id = DandelionModel::Instance().GetDandelionIcon(days, couple ? 1 : -1);
        AtlasManager* atlas = AtlasManager::Instance();
        if (auto sprite = atlas && id != -1 ? atlas->GetIconById(id) : nullptr) icon->SetSprite(sprite->name, sprite->size);
    }
    // A record with 5 days reads "5天". A record with 0 days reads "0天", which sets it apart from
    // having no record, where the text is empty.
    if (Engine::Text* text = dandelionDays_.Get()) text->SetText(record ? StringHelper::Fmt("{0}天", {days}) : "");
    if (Engine::Button* resign = resignBtn_.Get())
        resign->gameObject()->SetActive(record && record->dandelion_d() == 1);
}

void RPRewardPanel::OnDandelionInfoClick() { MessageBox::Show(DocText(kDocDandelionTitle), DocText(kDocDandelionHelp)); }

// Asks for confirmation before a re-sign. The item count decides between two dialogs: with none in
// the bag, OK leads to the page for getting the item; with at least one, OK sends the request. The
// record's dandelion_e is inserted into both texts, as 0 when there is no record.
void RPRewardPanel::OnResignBtnClick() {
    const auto record = CommonDandelion::GetDandelionByChrId(chrId());
    const int shown = record ? record->dandelion_e() : 0;
    ItemProxy* bag = ProxyManager::GetProxy<ItemProxy>();
    const int count = bag ? bag->GetItemCount(CommonDandelion::kResignItem) : 0;
    const std::string title = DocText(kDocResignTitle);
    if (count < 1) {
        MessageBox::ShowWithCancel(title, DocModel::Instance().GetDocFormatById(kDocResignNoItemText, shown),
                                   DocText(kDocResignGetItem), {}, [](MsgBoxBtnType button) {
                                       if (button == MsgBoxBtnType::OK) CommonJumpPanel::Open(kResignItemJump, UILevel::Level3);
                                   });
        return;
    }
    // The id is copied for the dialog's callback, which therefore does not depend on this panel or
    // its mData when the player answers.
    const int chr = chrId();
    MessageBox::ShowWithCancel(title, DocModel::Instance().GetDocFormatById(kDocResignText, shown), {}, {},
                               [chr](MsgBoxBtnType button) {
                                   // Success here only shows a tip. The day count and the button
                                   // are redrawn by OnDandelionDataUpdate when the changed record
                                   // is announced.
                                   if (button == MsgBoxBtnType::OK) CommonDandelion::RequestDandelionResign(chr, [] { MessageTips::Show("补签成功"); });
                               });
}

void RPRewardPanel::OnMainChrBtnClick() {
    PlayerInfoProxy* player = Player();
    // Nothing is sent when this character is already the main one.
    if (!player || (player->playerInfo && player->playerInfo->main_chr() == chrId())) return;
    // The callback captures nothing, so it can run after the page has closed. The button itself is
    // refreshed through OnPlayerDataUpdate.
    player->RequestMainChr(chrId(), [] { MessageTips::Show(DocText(kDocMainChrSet)); });
}

void RPRewardPanel::OnOpinionHistoryBtnClick() {
    PlayerInfoProxy* player = Player();
    const auto record = player ? player->GetCharacterInfoById(chrId()) : nullptr;
    auto data = std::make_shared<ChrOpinionPanelData>();
    data->chrId = chrId();
    // The history is collected here and travels with the panel data. A missing record counts as RP
    // 0.
    data->history = CharacterDocModel::Instance().GetPlayerOpinionHistory(chrId(), record ? record->rp() : 0,
                                                                          IsCouple(chrId()));
    UIMgr::OpenPanel<ChrOpinionPanel>(UILevel::Level2, data, {}, {}, false, true);
}

// Scrolls the road map to the first step not yet reached. It searches with the RP and level of
// this moment, not with the lockIdx stored when the road map was selected.
void RPRewardPanel::JumpToLock() {
    Engine::LoopListView* list = list_.Get();
    if (!list || roadMap_.count() == 0) return;
    PlayerInfoProxy* player = Player();
    const int rp = player ? player->GetRP(chrId()) : 0;
    const int level = player ? player->GetLevel() : 0;
    int lock = -1;
    for (int i = 0; i < roadMap_.count(); ++i) {
        const RPdiagram& step = *roadMap_.steps[static_cast<std::size_t>(i)];
        // A Target of 0 means the step has no level requirement.
        if (rp < step.RP || (step.Target != 0 && level < step.Target)) {
            lock = i;
            break;
        }
    }
    // Step lock is shown in row lock - 1, so lock - 2 is the row before it. With lock 5 the list
    // moves to row 3, which shows step 4, and the locked step follows in row 4.
    int row = lock - 2;
    if (row < 0) row = rp >= roadMap_.steps.front()->RP ? roadMap_.count() - 1 : 0;
    list->MovePanelToItemIndex(row, 0);
    list->RefreshAllShownItem();
}

// Starts the movement between the folded and expanded places. The state and the final values are
// set by OnRoadMapFold or OnRoadMapExpand when the list's tween completes.
void RPRewardPanel::OnSwitchBtnClick() {
    Engine::RectTransform* rect = listRect_.Get();
    if (!rect) return;
    // The list takes no touches while it moves; both completion handlers turn them on again. This
    // comes after the check for a missing rect, because returning later would leave the list deaf.
    if (Engine::CanvasGroup* group = listGroup_.Get()) group->SetBlocksRaycasts(false);
    Engine::Ref<RPRewardPanel> self(this);
    if (isExpand_) {
        if (Engine::CanvasGroup* info = chrInfo_.Get()) Engine::UiTweens::Fade(info, 1.f, kSwitchSeconds).SetId("chrInfo");
        // Scrolling is switched off before the list starts to fold, and on again only at the end
        // of an expansion.
        if (Engine::ScrollRect* scroll = listScroll_.Get()) scroll->SetVertical(false);
        Engine::UiTweens::AnchorPos(rect, {0.f, kFoldedY}, kSwitchSeconds).SetId("rpRewardListView").OnComplete([self] {
            if (RPRewardPanel* p = self.Get()) p->OnRoadMapFold();
        });
        return;
    }
    if (Engine::CanvasGroup* info = chrInfo_.Get()) Engine::UiTweens::Fade(info, 0.f, kSwitchSeconds).SetId("chrInfo");
    // The empty switch lies over the list's top row, so it goes as soon as the expansion starts.
    // On folding it comes back only at the end.
    if (Engine::Button* empty = switchEmptyBtn_.Get()) empty->gameObject()->SetActive(false);
    Engine::UiTweens::AnchorPos(rect, {0.f, kExpandedY}, kSwitchSeconds).SetId("rpRewardListView").OnComplete([self] {
        if (RPRewardPanel* p = self.Get()) p->OnRoadMapExpand();
    });
}

// Sets the final values outright instead of relying on the tweens, because OnShow also calls this
// with no animation before it. Anything a switch animates therefore needs its end value here and
// in OnRoadMapFold.
void RPRewardPanel::OnRoadMapExpand() {
    isExpand_ = true;
    if (Engine::CanvasGroup* info = chrInfo_.Get()) info->SetAlpha(0.f);
    if (Engine::Image* big = dandelionBigIcon_.Get()) big->gameObject()->SetActive(false);
    if (Engine::RectTransform* rect = listRect_.Get()) rect->SetAnchoredPosition({0.f, kExpandedY});
    if (Engine::CanvasGroup* group = listGroup_.Get()) {
        group->SetBlocksRaycasts(true);
        group->SetInteractable(true);
    }
    if (Engine::ScrollRect* scroll = listScroll_.Get()) scroll->SetVertical(true);
    if (Engine::Image* icon = switchImg_.Get()) icon->SetSprite("RP_btn_closeup");
}

void RPRewardPanel::OnRoadMapFold() {
    // Must be hidden here, because Update returns early once isExpand_ is false and would leave
    // the tip on screen.
    if (Engine::Image* tips = unlockImgTips_.Get()) tips->gameObject()->SetActive(false);
    isExpand_ = false;
    if (Engine::CanvasGroup* info = chrInfo_.Get()) info->SetAlpha(1.f);
    if (Engine::Image* big = dandelionBigIcon_.Get()) big->gameObject()->SetActive(true);
    if (Engine::RectTransform* rect = listRect_.Get()) rect->SetAnchoredPosition({0.f, kFoldedY});
    // Folded, the road map is a preview below the page's buttons: a tap on it opens it (the
    // empty switch lies over its top row), and its rows answer only once it is open.
    if (Engine::CanvasGroup* group = listGroup_.Get()) {
        group->SetBlocksRaycasts(true);
        group->SetInteractable(false);
    }
    if (Engine::ScrollRect* scroll = listScroll_.Get()) {
        // Leftover scroll speed would carry the list away from the row JumpToLock is about to
        // place, so the movement is stopped first.
        scroll->StopMovement();
        scroll->SetVertical(false);
    }
    if (Engine::Button* empty = switchEmptyBtn_.Get()) empty->gameObject()->SetActive(true);
    if (Engine::Image* icon = switchImg_.Get()) icon->SetSprite("RP_btn_expansion");
    JumpToLock();
}

// Shows the unlock tip while the expanded list is at its end. It works only while the list has
// vertical speed, so at rest the tip keeps its last state.
void RPRewardPanel::Update() {
    Engine::ScrollRect* scroll = listScroll_.Get();
    Engine::Image* tips = unlockImgTips_.Get();
    Engine::LoopListView* list = list_.Get();
    if (!isExpand_ || !scroll || !tips || !list || scroll->velocity().y == 0.f) return;
    Engine::RectTransform* viewport = list->viewport();
    Engine::RectTransform* content = mContent.Get();
    if (!viewport || !content) return;
    // The viewport's corner is read now: the list moves between its folded and expanded places.
    const float viewportBottom = viewport->GetWorldCorners()[0].y;
    const float contentBottom = content->GetWorldCorners()[0].y;
    // Corner 0 is the lower left one, so the difference is how far the content still reaches below
    // the viewport. With the viewport's bottom at 100, content ending at 60 leaves 40 and hides
    // the tip, while 99.5 leaves 0.5 and shows it. Pulling past the end makes it negative, which
    // also shows the tip, provided the road map has a spring-back row.
    tips->gameObject()->SetActive(roadMap_.springBack == 1 && viewportBottom - contentBottom <= 1.f);
}

void RPRewardPanel::OnFundBtnClick() {
    // The request goes out through a port with just the character id, so this page does not open
    // the fund panel itself.
    Ports::Call(OpenFund{chrId()});
}

Engine::Button* RPRewardPanel::switchBtn() const { return switchBtn_.Get(); }
Engine::Button* RPRewardPanel::fundBtn() const { return fundBtn_.Get(); }
Engine::Image* RPRewardPanel::unlockImgTips() const { return unlockImgTips_.Get(); }

NORVANE_REGISTER_PANEL(RPRewardPanel)

}  // namespace Norvane
