/*
 * Fills the stage list for the mode in the open record and leads from it to a stage's pop-up.
 * InitUI binds the parts, gets the proxies and character records and sets the list and tab
 * callbacks. Refresh picks the banner and has the stages built, directly for modes without
 * characters or through a tab click in Dreamland. BuildStages writes _StageInfo, which the list
 * callback reads row by row, and a tapped row hands its MissionInfo to OnStageClick. The tabs set
 * _curChr, which goes on into the pop-up's record.
 */
#include "battle/screens/CardGameEntrancePanel.h"

#include "ui/panels/PanelParts.h"
#include "battle/data/CardGameProxy.h"
#include "battle/data/MissionModel.h"
#include "battle/data/MissionType.h"
#include "battle/screens/CardGameEntrancePanelData.h"
#include "battle/screens/CardGameHealingEntrancePanel.h"
#include "battle/screens/CardGameHealingEntrancePanelData.h"
#include "battle/screens/CardGamePlays.h"
#include "battle/screens/CardGameTabs.h"
#include "battle/screens/OpenPanelByName.h"
#include "battle/views/CardGameSelectLevelItem.h"
#include "core/events/GameSystemEvents.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/DHEachDataDetail.h"
#include "tables/GuideActionModel.h"
#include "engine/render/Texture2D.h"
#include "tables/TexIconModel.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonTopBarInfo.h"
#include "ui/widgets/TableGroup.h"
#include "ui/widgets/UIInput.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Norvane {

NORVANE_REGISTER_PANEL(CardGameEntrancePanel)

namespace {
constexpr Engine::Vector2 kStageRow{700, 240};
// Names the template in InitUI and again when OnGetItemByIndex asks for a row; the two have to
// agree.
constexpr const char* kStageTemplate = "CardGameSelectLevelItem";
}  // namespace

// The list starts with zero rows, because the stages depend on the mode and the server's records;
// BuildStages sets the real count later.
void CardGameEntrancePanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<CardGameEntrancePanelData>(data);
    Engine::GameObject* root = gameObject();
    bg = PanelParts::Get<Engine::RawImage>(root, "bg");
    topRoot = PanelParts::Get<CommonTopBarInfo>(root, "topRoot");
    entranceBanner = PanelParts::Get<Engine::GameObject>(this, "entranceBanner");
    bannerRawImg = PanelParts::Get<Engine::RawImage>(this, "bannerRawImg");
    bannerTitle = PanelParts::Get<Engine::Image>(this, "bannerTitle");
    replenishBtn = PanelParts::Get<Engine::Button>(this, "replenishBtn", PanelParts::kHidden);
    lefttips = PanelParts::Get<Engine::Text>(this, "lefttips");
    chrTableGroup = PanelParts::Get<TableGroup>(this, "chrTableGroup", PanelParts::kHidden);
    cardLibraryBtn = PanelParts::Get<Engine::Button>(this, "cardLibraryBtn");
    cardGameRewardBtn = PanelParts::Get<Engine::Button>(this, "cardGameRewardBtn");
    loopListView = PanelParts::List(this, "loopListView", {700, 800});
    sliderLevel = PanelParts::Get<Engine::Slider>(this, "sliderLevel");

    Engine::LoopListView* list = loopListView.Get();
    PanelParts::RowTemplate<CardGameSelectLevelItem>(list, kStageTemplate, kStageRow, [](CardGameSelectLevelItem& row) {
        PanelParts::Get<Engine::Image>(&row, "unlockroot/levelImg");
        PanelParts::Get<Engine::Image>(&row, "unlockroot/levelNameImg");
        PanelParts::Get<Engine::Image>(&row, "lockroot", PanelParts::kHidden);
    });
    // The list and tab callbacks hold a Ref instead of a bare this and test it on each call, so a
    // call that finds no panel draws no row and selects no character.
    Engine::Ref<CardGameEntrancePanel> self(this);
    if (list)
        list->InitListView(0, [self](Engine::LoopListView* view, int index) -> Engine::LoopListViewItem* {
            CardGameEntrancePanel* panel = self.Get();
            return panel ? panel->OnGetItemByIndex(view, index) : nullptr;
        });
    if (TableGroup* group = chrTableGroup.Get()) {
        EnsureCardGameTabs(group, 4);
        group->InitChild(0, [self](int index) {
            if (CardGameEntrancePanel* panel = self.Get()) panel->OnChrTableClick(index);
        });
    }
    _playerInfoProxy = ProxyManager::GetProxy<PlayerInfoProxy>();
    _cardProxy = ProxyManager::GetProxy<CardGameProxy>();
    // Character chr sits in slot chr - 1, so character 4 is in slot 3. A null record is kept, and
    // Refresh then counts that character as not eligible.
    for (int chr = 1; chr <= 4; ++chr)
        _characterData[static_cast<std::size_t>(chr - 1)] =
            _playerInfoProxy ? _playerInfoProxy->GetCharacterInfoById(chr) : nullptr;
}

void CardGameEntrancePanel::RegisterUIEvent() {
    if (CommonTopBarInfo* bar = topRoot.Get())
        UIInput::AddOnClickEvent(bar->backBtn(), this, [this] { CloseSelf(false); });
    UIInput::AddOnClickEvent(replenishBtn.Get(), this, [this] { OnReplenishBtnClick(); });
    UIInput::AddOnClickEvent(cardLibraryBtn.Get(), this,
                                [] { OpenPanelByName("CardGameLibraryPanel", UILevel::Level1, {}, true, true); });
    UIInput::AddOnClickEvent(cardGameRewardBtn.Get(), this,
                                [] { OpenPanelByName("CardGameRewardPanel", UILevel::Level2, {}, false, false); });
    subscriptions_.Listen<&CardGameEntrancePanel::OnCardGameDataUpdate>(GameSystemEvents::OnCardGameDataUpdate, this);
}

void CardGameEntrancePanel::OnShow(const UIDataPtr& data) {
    UIPanel::OnShow(data);
    Refresh();
}

Engine::GameObject* CardGameEntrancePanel::tab(int index) const {
    TableGroup* group = chrTableGroup.Get();
    if (!group || index < 0 || index >= static_cast<int>(group->tableChilds.size())) return nullptr;
    TableBtn* btn = group->tableChilds[static_cast<std::size_t>(index)].tableBtn.Get();
    return btn ? btn->gameObject() : nullptr;
}

// The picture is looked up in the TexIcon table under "Healing"; if nothing is found, the
// picture's own name is used as the texture name. The title is an atlas sprite instead.
void CardGameEntrancePanel::ShowBanner(const char* picture, const char* title) {
    if (Engine::RawImage* banner = bannerRawImg.Get()) {
        auto texture = TexIconModel::Instance().GetTextureByName(picture, "Healing");
        banner->SetTexture(texture ? texture->name() : std::string(picture));
    }
    PanelParts::SetAtlasSprite(bannerTitle.Get(), title);
}

// Redraws the screen from mData and the proxies, and may run again and again. A mode without a
// case, such as 0 when there is no open record, returns once the slider limits are set and leaves
// banner, stages and texts as they were.
void CardGameEntrancePanel::Refresh() {
    if (Engine::Slider* s = sliderLevel.Get()) {
        s->SetWholeNumbers(true);
        s->SetMaxValue(2);
    }
    const int mode = mData ? mData->type : 0;
    CardGamePlays::Mode plays;
    switch (mode) {
        case static_cast<int>(MissionType::Cognize):
        case static_cast<int>(MissionType::Memory): {
            PanelParts::SetShown(chrTableGroup.Get(), false);
            if (mode == 2) ShowBanner("Healing_img_originbanner", "Healing_txt_origin");
            else ShowBanner("Healing_img_memorybanner", "Healing_txt_memory");
            BuildStages(mode, -1);
            break;
        }
        case static_cast<int>(MissionType::Dreamland): {
            TableGroup* group = chrTableGroup.Get();
            PanelParts::SetShown(group, true);
            // Character numbers start at 1, so -1 can mean none found. With cp_state 1 on
            // characters 2 and 4, tabs 1 and 3 are shown, first becomes 2 and tab 1 is clicked,
            // which makes _curChr 2.
            int first = -1;
            for (int chr = 1; chr <= 4; ++chr) {
                const auto& record = _characterData[static_cast<std::size_t>(chr - 1)];
                const bool eligible = record && record->cp_state() == 1;
                PanelParts::SetShown(tab(chr - 1), eligible);
                if (eligible && first == -1) first = chr;
            }
            ShowBanner("Healing_img_Dreamlandbanner", "Healing_txt_Dreamland");
            // The stages are built through the tab click and not by a direct BuildStages call, so
            // the marked tab, _curChr and the list stay in step.
            if (first == -1) PanelParts::SetShown(group, false);
            else if (group) group->OnTableClick(first - 1);
            break;
        }
        default: return;
    }
    if (!CardGamePlays::Of(mode, plays)) return;
    PanelParts::SetText(lefttips.Get(), CardGamePlays::PlaysText(mode));
    PanelParts::SetShown(replenishBtn.Get(), plays.dayNum == 0);
}

// Runs for a player's tap and for the click made by Refresh. _curChr is kept because OnStageClick
// needs the character later, when a stage is opened.
void CardGameEntrancePanel::OnChrTableClick(int index) {
    _curChr = index + 1;
    BuildStages(mData ? mData->type : 0, index + 1);
}

// Joins two sources: the Mission table gives the stages of the mode and character, the proxy gives
// the state of each. The rows index _StageInfo, so it is rebuilt in full before the list gets its
// new count.
void CardGameEntrancePanel::BuildStages(int mode, int chr) {
    _StageInfo.clear();
    _StageInfo.reserve(4);
    int open = 0;
    for (const Mission* row : MissionModel::Instance().GetMissionsByType(mode, chr)) {
        auto stage = _cardProxy ? _cardProxy->GetStageInfo(row->id) : nullptr;
        // A stage the server sends no record for is locked.
        MissionInfo info{row->id, stage ? stage->checkpoint() : 0, row->type, row->level};
        if (info.state == 1) ++open;
        _StageInfo.push_back(info);
    }
    if (Engine::LoopListView* list = loopListView.Get()) {
        list->SetListItemCount(static_cast<int>(_StageInfo.size()), true);
        // The count often stays the same, for example when a stage has only changed from locked to
        // open, so the rows on screen are redrawn explicitly.
        list->RefreshAllShownItem();
    }
    // One open stage gives 0, two give 1 and three give the maximum of 2.
    if (Engine::Slider* s = sliderLevel.Get()) s->SetValue(static_cast<float>(open - 1));
}

// The list calls this when it needs a row, and may hand out one that was used before. What lasts
// for a row's lifetime is therefore set once, guarded by isInitHandlerCalled, while the stage data
// is set on each call.
Engine::LoopListViewItem* CardGameEntrancePanel::OnGetItemByIndex(Engine::LoopListView* list, int index) {
    if (!list || index < 0 || index >= static_cast<int>(_StageInfo.size())) return nullptr;
    Engine::LoopListViewItem* item = list->NewListViewItem(kStageTemplate);
    if (!item) return nullptr;
    auto* row = item->GetOrAddComponent<CardGameSelectLevelItem>();
    if (!item->isInitHandlerCalled()) {
        item->SetInitHandlerCalled(true);
        row->itemBtn = item->GetComponent<Engine::Button>();
        row->InitItem();
        Engine::Ref<CardGameEntrancePanel> self(this);
        // The stage is taken from the click data and not from a captured index, since a reused row
        // may show another stage by then. The pointer form of any_cast gives null for a wrong
        // type, so such a click is ignored instead of throwing.
        row->onItemClick = [self](int, const std::any& clickData) {
            const MissionInfo* info = std::any_cast<MissionInfo>(&clickData);
            if (CardGameEntrancePanel* panel = self.Get(); panel && info) panel->OnStageClick(*info);
        };
    }
    row->SetPanel(this);
    row->SetItemData(std::any(_StageInfo[static_cast<std::size_t>(index)]), index, -1);
    return item;
}

// Only state 1 goes on to the pop-up. State 0, which BuildStages also gives a stage without a
// record, ends at the toast, after the log line.
void CardGameEntrancePanel::OnStageClick(const MissionInfo& info) {
    const nlohmann::json shown = {
        {"missionId", info.missionId}, {"state", info.state}, {"type", info.type}, {"level", info.level}};
    ShowLog(fmt::format("OnGameLevelClick : {}", shown.dump(2)));
    if (info.state != 1) {
        MessageTips::Show(std::string(kLockedToast));
        return;
    }
    auto data = std::make_shared<CardGameHealingEntrancePanelData>();
    data->type = mData ? mData->type : 0;
    data->chr = _curChr;
    data->missionId = info.missionId;
    UIMgr::OpenPanel<CardGameHealingEntrancePanel>(UILevel::Level2, data, {}, {}, false, false);
}

void CardGameEntrancePanel::OnReplenishBtnClick() { CardGamePlays::Buy(mData ? mData->type : 0, {}); }

// Lets a guide step start only on the list of the mode it names: "money" is accepted in mode 2 and
// refused in mode 3. A null step, an empty name and "-1" are accepted in each mode.
bool CardGameEntrancePanel::HandleGuideStart(const GuideAction* action) {
    const GuideAction* step = action;
    const std::string ui = step ? step->actionUIData : std::string();
    const int mode = mData ? mData->type : 0;
    return (ui == "healing" && mode == 1) || (ui == "money" && mode == 2) || (ui == "exp" && mode == 3) ||
           (ui == "lovestate" && mode == 4) || ui == "-1" || ui.empty();
}

bool CardGameEntrancePanel::HandleGuideStepOver(const GuideAction*) { return true; }

// Whatever part the step names, the guide gets the rectangle of the whole panel.
Engine::RectTransform* CardGameEntrancePanel::HandleGuideUIData(const GuideAction*, const std::string&) {
    return rectTransform();
}

// Drops the part references only; a part newly bound in InitUI needs its line here too.
void CardGameEntrancePanel::ClearUIComponents() {
    bg = nullptr;
    topRoot = nullptr;
    entranceBanner = nullptr;
    bannerRawImg = nullptr;
    bannerTitle = nullptr;
    replenishBtn = nullptr;
    lefttips = nullptr;
    chrTableGroup = nullptr;
    cardLibraryBtn = nullptr;
    cardGameRewardBtn = nullptr;
    loopListView = nullptr;
    sliderLevel = nullptr;
}

void CardGameEntrancePanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ CardGameEntrancePanel:] framework messages are not supported ({})", eventId);
}

Engine::LoopListView* CardGameEntrancePanel::loopList() const { return loopListView.Get(); }
Engine::Slider* CardGameEntrancePanel::slider() const { return sliderLevel.Get(); }
Engine::Text* CardGameEntrancePanel::leftTips() const { return lefttips.Get(); }
Engine::Button* CardGameEntrancePanel::replenishButton() const { return replenishBtn.Get(); }
TableGroup* CardGameEntrancePanel::tabs() const { return chrTableGroup.Get(); }

}  // namespace Norvane
