/*
 * Lists the stages of one character at a time, grouped by card rarity, and opens the stage pop-up
 * for the one clicked. The stage table is read once in InitUI; InitChrData filters it into row
 * lists for four characters, ShowCharacter copies the selected one into _curListData, and
 * OnGetItemByIndex turns those rows into list items. Data, red point and healing events run the
 * same two steps again, so the rows follow the current card states. InitChrData has to run before
 * ShowCharacter, which reads what it built.
 */
#include "battle/screens/CardGameHealingSpacePanel.h"

#include "ui/panels/PanelParts.h"
#include "articles/service/ArticleProxy.h"
#include "battle/data/CardGameProxy.h"
#include "battle/data/CardsModel.h"
#include "battle/data/MissionModel.h"
#include "battle/screens/CardGameHealingEntrancePanel.h"
#include "battle/screens/CardGameHealingEntrancePanelData.h"
#include "battle/screens/CardGameHealingSpacePanelData.h"
#include "battle/screens/CardGameTabs.h"
#include "battle/views/CardGameCardItem.h"
#include "battle/views/CardGameListTitle.h"
#include "core/events/GameSystemEvents.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "ui/audio/AudioManager.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonTopBarInfo.h"
#include "ui/widgets/TableGroup.h"
#include "ui/widgets/UIInput.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace Norvane {

NORVANE_REGISTER_PANEL(CardGameHealingSpacePanel)

namespace {

constexpr int kTabSound = 2118;
constexpr Engine::Vector2 kStageRow{690, 323};
// Three cells of this size share one row: at a pitch of 230 they span 680 of the row's 690 units,
// with gaps of 10.
constexpr Engine::Vector2 kStage{220, 300};
constexpr const char* kStageRowTemplate = "CardGameMultiItem";
constexpr const char* kTitleTemplate = "CardGameListTitle";
constexpr const char* kSpacerTemplate = "EmptySpaceListItem";

}  // namespace

// Sorts one character's stages into four rarity buckets, then writes each non-empty bucket as a
// title row, its lines of up to three stages and a spacer. Within a bucket the stages keep the
// order of `missions`. Seven stages of one rarity give five rows: the title, lines of 3, 3 and 1,
// and the spacer. The result is empty when no stage passes the filters.
std::vector<CardGameHealingSpacePanel::Row> CardGameHealingSpacePanel::BuildRows(int chr,
                                                                                const std::vector<const Mission*>& missions) {
    const CardGameProxy* proxy = ProxyManager::GetProxy<CardGameProxy>();
    const ArticleProxy* articles = ProxyManager::GetProxy<ArticleProxy>();
    std::array<std::vector<const Mission*>, 4> byRare;  // by rarity 0 modern ... 3 SSR
    for (const Mission* stage : missions) {
        if (!stage || stage->chr != chr) continue;
        const Cards* card = CardsModel::Instance().GetCardsById(stage->cardsId);
        // The rarity indexes byRare below, so a value outside 0 to 3 has to be dropped here.
        if (!card || card->rare < 0 || card->rare > 3) continue;
        // A stage stays listed while its card's state is 0; once the state changes, the next
        // rebuild leaves it out. Without the proxy no state can be read and nothing is listed.
        if (!proxy || proxy->GetCardState(card->id) != 0) continue;
        if (!articles || !articles->GetArticleById(card->articleId)) continue;
        byRare[static_cast<std::size_t>(card->rare)].push_back(stage);
    }
    std::vector<Row> rows;
    // The display order differs from the numeric one: rarity 0 comes first, then 3, 2 and 1. The
    // title types simply count up in that order, so rarity 3 carries title type 1 and rarity 1
    // carries title type 3.
    const std::pair<int, int> order[] = {{0, 0}, {3, 1}, {2, 2}, {1, 3}};  // rarity, title type
    for (const auto& [rare, titleType] : order) {
        const auto& group = byRare[static_cast<std::size_t>(rare)];
        if (group.empty()) continue;
        auto title = std::make_shared<CGHealingListData>();
        title->type = titleType;
        // Rounds up to whole lines of three: 7 stages give (7 + 2) / 3 = 3, and 6 give 8 / 3 = 2.
        // It must agree with the number of line rows the loop below adds.
        title->childCount = static_cast<int>((group.size() + 2) / 3);
        rows.push_back(title);
        for (std::size_t i = 0; i < group.size(); i += 3) {
            auto line = std::make_shared<CGHealingListData>();
            line->type = CGHealingListData::kStages;
            // The end is capped at the bucket's size, so the last line may hold one or two stages.
            // For 7 stages the third line starts at 6 and ends at min(9, 7) = 7.
            line->missionData.assign(group.begin() + static_cast<std::ptrdiff_t>(i),
                                     group.begin() + static_cast<std::ptrdiff_t>(std::min(i + 3, group.size())));
            rows.push_back(line);
        }
        auto spacer = std::make_shared<CGHealingListData>();
        spacer->type = CGHealingListData::kSpacer;
        spacer->SetItemHeight(CGHealingListData::kSpacerHeight);
        rows.push_back(spacer);
    }
    return rows;
}

void CardGameHealingSpacePanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<CardGameHealingSpacePanelData>(data);
    Engine::GameObject* root = gameObject();
    bg = PanelParts::Get<Engine::RawImage>(root, "bg");
    topRoot = PanelParts::Get<CommonTopBarInfo>(root, "topRoot");
    tableGroup = PanelParts::Get<TableGroup>(this, "tableGroup");
    listview = PanelParts::List(this, "listview", {700, 1000});
    notips = PanelParts::Get<Engine::GameObject>(this, "notips", PanelParts::kHidden);
    Engine::LoopListView* list = listview.Get();
    // Row templates are set up before InitListView; OnGetItemByIndex later asks for them by the
    // same three names. Each stage row gets three cells named "0" to "2".
    PanelParts::RowTemplate<MultiDataItem>(list, kStageRowTemplate, kStageRow, [](MultiDataItem& line) {
        for (int i = 0; i < 3; ++i) {
            Engine::GameObject* cell = PanelParts::Get<Engine::GameObject>(&line, std::to_string(i));
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(cell->transform())) {
                rect->SetSizeDelta(kStage);
                // Centres the three cells around the middle one: x is -230, 0 and 230.
                rect->SetAnchoredPosition({(static_cast<float>(i) - 1) * 230, 0});
            }
            cell->GetOrAddComponent<Engine::Image>();
            cell->GetOrAddComponent<Engine::Button>();
            cell->AddComponent<CardGameCardItem>();
            PanelParts::Get<Engine::Transform>(cell, "cardroot");
            PanelParts::Get<Engine::GameObject>(cell, "redPoint", PanelParts::kHidden);
        }
    });
    PanelParts::RowTemplate<CardGameListTitle>(list, kTitleTemplate, {690, 88}, [](CardGameListTitle& row) {
        PanelParts::Get<Engine::Image>(&row, "bg");
        PanelParts::Get<Engine::Text>(&row, "title");
    });
    PanelParts::RowTemplate<EmptySpaceListItem>(list, kSpacerTemplate, {690, 24}, [](EmptySpaceListItem&) {});
    // The list and tab callbacks hold this reference and test it before use, so a call that finds
    // the panel gone does nothing or returns no item.
    Engine::Ref<CardGameHealingSpacePanel> self(this);
    if (list) {
        list->SetRecycleDistance(2147483648.0f, 2147483648.0f);
        // Starts with no rows because none are built yet; ShowCharacter sets the real count.
        list->InitListView(0, [self](Engine::LoopListView* view, int index) -> Engine::LoopListViewItem* {
            CardGameHealingSpacePanel* panel = self.Get();
            return panel ? panel->OnGetItemByIndex(view, index) : nullptr;
        });
    }
    // Kept for the panel's whole life. Later rebuilds filter this same list again, and what
    // changes between them is the card state, not the set of stages.
    _missions = MissionModel::Instance().GetMissions();
    _cardProxy = ProxyManager::GetProxy<CardGameProxy>();
    if (TableGroup* group = tableGroup.Get()) {
        EnsureCardGameTabs(group, 4);
        group->InitChild(0, [self](int index) {
            if (CardGameHealingSpacePanel* panel = self.Get()) panel->OnChrTableClick(index);
        });
    }
    // The rows must exist before the first tab is selected, because the tab handler shows them at
    // once. Without a tab group the handler is called directly, so the first character still
    // appears.
    InitChrData();
    if (TableGroup* group = tableGroup.Get()) group->OnTableClick(0);
    else OnChrTableClick(0);
}

void CardGameHealingSpacePanel::RegisterUIEvent() {
    if (CommonTopBarInfo* bar = topRoot.Get()) {
        UIInput::AddOnClickEvent(bar->backBtn(), this, [this] { CloseSelf(false); });
        UIInput::AddOnClickEvent(bar->homeBtn(), this, [this] { CloseSelf(false); });
    }
    subscriptions_.Listen<&CardGameHealingSpacePanel::OnCardGameDataUpdate>(GameSystemEvents::OnCardGameDataUpdate, this);
    subscriptions_.Listen<&CardGameHealingSpacePanel::OnRedpointDataUpdate>(GameSystemEvents::OnRedpointDataUpdate, this);
    subscriptions_.Listen<&CardGameHealingSpacePanel::OnCardGameHealingSuccess>(GameSystemEvents::OnCardGameHealingSuccess, this);
}

void CardGameHealingSpacePanel::OnCardGameDataUpdate(int, const EventArgs&) {
    InitChrData();
    ShowCharacter();
}

void CardGameHealingSpacePanel::OnRedpointDataUpdate(int, const EventArgs&) {
    InitChrData();
    ShowCharacter();
}

// Rebuilds first, so a card whose state has changed is already gone from the rows, then switches
// to the character given as the first id. The pointer form of any_cast yields null for another
// payload type, and then the current character stays selected.
void CardGameHealingSpacePanel::OnCardGameHealingSuccess(int, const EventArgs& args) {
    InitChrData();
    const auto* ids = args.empty() ? nullptr : std::any_cast<std::vector<std::int32_t>>(&args[0]);
    if (ids && !ids->empty()) _chrId = (*ids)[0];
    ShowCharacter();
}

void CardGameHealingSpacePanel::InitBlurTexture(std::shared_ptr<Engine::Texture> texture) {
    UIPanel::InitBlurTexture(texture);
    if (Engine::RawImage* picture = bg.Get(); picture && texture) picture->SetTexture(texture->name());
}

void CardGameHealingSpacePanel::InitChrData() {
    _chrMissions.clear();
    // Characters are numbered from 1 to 4, matching the four tabs, whose indexes run from 0 to 3;
    // OnChrTableClick adds the 1.
    for (int chr = 1; chr <= 4; ++chr) _chrMissions[chr] = BuildRows(chr, _missions);
}

void CardGameHealingSpacePanel::OnChrTableClick(int index) {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(kTabSound, false, false, 1);
    _chrId = index + 1;
    ShowCharacter();
}

void CardGameHealingSpacePanel::ShowCharacter() {
    // A copy of the row pointers, so the rows on screen stay alive and unchanged while InitChrData
    // clears and refills _chrMissions.
    _curListData = _chrMissions[_chrId];
    const bool empty = _curListData.empty();
    PanelParts::SetShown(listview.Get(), !empty);
    PanelParts::SetShown(notips.Get(), empty);
    // An empty character leaves the hidden list's count as it was. Requests for its old indexes
    // are harmless, since OnGetItemByIndex checks them against the now empty _curListData.
    if (empty) return;
    if (Engine::LoopListView* l = listview.Get()) {
        l->SetListItemCount(static_cast<int>(_curListData.size()), false);
        // Needed besides the count: two characters can have the same number of rows, and the shown
        // items must still be filled with the new ones.
        l->RefreshAllShownItem();
    }
}

// Picks the template by row type: 0 to 3 is a title, kSpacer the gap, and what remains is a line
// of stages. Returns null for an index outside the current rows.
Engine::LoopListViewItem* CardGameHealingSpacePanel::OnGetItemByIndex(Engine::LoopListView* l, int index) {
    if (!l || index < 0 || index >= static_cast<int>(_curListData.size())) return nullptr;
    const Row& r = _curListData[static_cast<std::size_t>(index)];
    Engine::LoopListViewItem* item = nullptr;
    if (r->type >= 0 && r->type <= 3) {
        item = l->NewListViewItem(kTitleTemplate);
        if (item) {
            item->gameObject()->SetName(fmt::format("{}{}", kTitleTemplate, index));
            item->GetOrAddComponent<CardGameListTitle>()->SetItemData(std::any(r), index, -1);
        }
    } else if (r->type == CGHealingListData::kSpacer) {
        item = l->NewListViewItem(kSpacerTemplate);
        if (item) {
            item->gameObject()->SetName(fmt::format("{}{}", kSpacerTemplate, index));
            item->GetOrAddComponent<EmptySpaceListItem>()->SetItemData(
                std::any(std::static_pointer_cast<ICellHeight>(r)), index, -1);
        }
    } else {
        item = l->NewListViewItem(kStageRowTemplate);
        auto* line = item ? item->GetOrAddComponent<MultiDataItem>() : nullptr;
        if (!line) return item;
        item->gameObject()->SetName(fmt::format("{}{}", kStageRowTemplate, index));
        // Reused items already have their cells collected, so this runs just while the list is
        // empty.
        if (line->items.empty()) line->GetChild();
        for (std::size_t i = 0; i < line->items.size(); ++i) {
            auto* cell = dynamic_cast<CardGameCardItem*>(line->items[i].Get());
            if (!cell) continue;
            // Cells beyond the line's stages are hidden. A line with one stage shows cell 0 and
            // hides 1 and 2, which a reused item may still have had active.
            const bool shown = i < r->missionData.size();
            cell->gameObject()->SetActive(shown);
            if (!shown) continue;
            if (!cell->itemBtn) cell->itemBtn = cell->gameObject()->GetComponent<Engine::Button>();
            if (!item->isInitHandlerCalled()) cell->InitItem();
            Engine::Ref<CardGameHealingSpacePanel> self(this);
            cell->onItemClick = [self](int i, const std::any& data) {
                if (CardGameHealingSpacePanel* p = self.Get()) p->OnCardClick(i, data);
            };
            cell->SetPanel(this);
            // Stored as a const Mission pointer, the exact type OnCardClick casts back to. All
            // cells of a line pass the same row index, so the stage is told by this data and not
            // by the index.
            cell->SetItemData(std::any(r->missionData[i]), index, -1);
        }
        item->SetInitHandlerCalled(true);
    }
    // Keeps the order of the items in the hierarchy equal to the row order, even when items are
    // created or reused out of turn.
    if (item) item->transform()->SetSiblingIndex(index);
    return item;
}

void CardGameHealingSpacePanel::OnCardClick(int, const std::any& clickData) {
    const Mission* const* stage = std::any_cast<const Mission*>(&clickData);
    if (!stage || !*stage) return;
    // Refers to the stage record itself rather than to a list row, so it does not depend on the
    // rows if the red point call below leads to a rebuild.
    const Mission& m = **stage;
    ShowLog(fmt::format("OnCardClick {} {} {}", m.id, m.chr, m.cardsId));
    // The red point is keyed by the card's id, while the pop-up opened below gets the stage's id.
    ServerRedPoints::ClickRedPoint(RedPointModuleType::DeepHypnosis, m.cardsId);
    auto data = std::make_shared<CardGameHealingEntrancePanelData>();
    data->type = m.type;
    data->chr = m.chr;
    data->missionId = m.id;
    UIMgr::OpenPanel<CardGameHealingEntrancePanel>(UILevel::Level2, data, {}, {}, false, false);
}

void CardGameHealingSpacePanel::ClearUIComponents() {
    notips = nullptr;
    bg = nullptr;
    topRoot = nullptr;
    tableGroup = nullptr;
    listview = nullptr;
}

void CardGameHealingSpacePanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ CardGameHealingSpacePanel:] framework messages are not supported ({})", eventId);
}

Engine::LoopListView* CardGameHealingSpacePanel::list() const { return listview.Get(); }
Engine::GameObject* CardGameHealingSpacePanel::noTips() const { return notips.Get(); }
TableGroup* CardGameHealingSpacePanel::tabs() const { return tableGroup.Get(); }

}  // namespace Norvane
