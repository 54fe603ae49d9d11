/*
 * Shows the store's entries as a recycled list of four-cell lines, with one extra line slipped in
 * for the pressed entry's detail. Data runs one way: UpdateUIData filters the store into one list
 * per tab, UpdateItemSort orders them, SetTable copies the current tab into showItemDatas, and
 * OnGetItemByIndex builds the lines from that copy. InsertRow ties the steps together: -1 means no
 * detail, and otherwise it is the list line the detail takes, which both the line count and the
 * mapping from lines to entries must allow for. The list may be touched only between InitListView
 * and ClearUIComponents, which listReady_ tracks.
 */
#include "items/store/BagPanel.h"

#include "items/store/BagChooseData.h"
#include "items/store/BagGridLine.h"
#include "items/store/BagPanelBagItem.h"
#include "items/store/ItemDetailItem.h"
#include "items/store/ItemExtension.h"
#include "items/store/ItemProxy.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/ProxyManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "player/RedPointModuleType.h"
#include "player/ServerRedPoints.h"
#include "protocol/SprotoType/ItemData.h"
#include "tables/ItemModel.h"
#include "ui/audio/AudioManager.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/CommonTopBarInfo.h"
#include "ui/widgets/ItemDataView.h"
#include "ui/widgets/TableGroup.h"
#include "ui/widgets/UIEffects.h"
#include "ui/widgets/UIInput.h"
#include "ui/panels/PanelParts.h"

#include <algorithm>
#include <string>

namespace Norvane {
namespace {

constexpr const char* kGridRow = BagGridLine::kTemplate;
constexpr const char* kDetailRow = "ItemDetailItem";
constexpr int kTabs = 4;

void PlaySound(int id) {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(id);
}

// Returns the object's RectTransform, adding one if its transform is of another kind; a null
// object gives null.
Engine::RectTransform* Rect(Engine::GameObject* go) {
    if (!go) return nullptr;
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(go->transform())) return rect;
    return go->AddComponent<Engine::RectTransform>();
}

// The fields the item table's sort reads, taken from an entry.
ItemStack Stack(const BagPanel::Entry& e) { return ItemStack{e->item_uid(), e->item_id(), e->count()}; }

}  // namespace

void BagPanel::ProcessMsg(int eventId, QMsg*) {
    Engine::Log::Error("[ {0}:]ProcessMsg {1} is not implemented", NAME, eventId);
}

void BagPanel::Bind() {
    Engine::GameObject* go = gameObject();
    bg = PanelParts::Get<Engine::Image>(go, "bg");
    topRoot = PanelParts::Get<CommonTopBarInfo>(go, "topRoot");
    tableGroup = PanelParts::Get<TableGroup>(go, "tableGroup");
    // Tabs are collected only when the group has none, so pairs set up by the template are kept
    // and binding again adds no duplicates.
    if (tableGroup->tableChilds.empty()) {
        for (int t = 0; t < kTabs; ++t) {
            auto* tab = PanelParts::Get<TableBtn>(tableGroup->gameObject(), "tab" + std::to_string(t));
            if (!tab->button) tab->button = PanelParts::Get<Engine::Button>(tab->gameObject(), "");
            if (!tab->activeGo) tab->activeGo = PanelParts::Get<Engine::GameObject>(tab->gameObject(), "active");
            PanelParts::Get<Engine::GameObject>(tab->activeGo.Get(), "img");
            TableChilds pair;
            pair.tableBtn = tab;
            tableGroup->tableChilds.push_back(pair);
        }
    }

    Engine::GameObject* view = PanelParts::Get<Engine::GameObject>(go, "bagView");
    Rect(view)->SetSizeDelta({750, 1100});
    auto* scroll = view->GetOrAddComponent<Engine::ScrollRect>();
    // A scroll view that already has its content keeps its own viewport; the plain pair is set up
    // just for one without.
    if (!scroll->content()) {
        Engine::RectTransform* viewport = Rect(PanelParts::Get<Engine::GameObject>(view, "Viewport"));
        viewport->SetSizeDelta({750, 1100});
        Engine::RectTransform* content = Rect(PanelParts::Get<Engine::GameObject>(viewport->gameObject(), "Content"));
        content->SetSizeDelta({750, 0});
        scroll->SetViewport(viewport);
        scroll->SetContent(content);
    }
    bagView = view->GetOrAddComponent<Engine::LoopListView>();
    BuildRowTemplates();
}

// The row templates below the list: taken from the screen's template when it has them, made
// here otherwise.
void BagPanel::BuildRowTemplates() {
    Engine::GameObject* view = bagView->gameObject();
    if (!bagView->HasItemTemplate(kGridRow)) {
        Engine::GameObject* row = PanelParts::Find<Engine::GameObject>(view, kGridRow);
        if (!row) {
            row = PanelParts::Get<Engine::GameObject>(view, kGridRow);
            Rect(row)->SetSizeDelta({750, GridRowHeight});
            // GetListItemById recognises grid lines by this component and reads their cells from
            // it.
            row->AddComponent<MultiDataItem>();
            for (int c = 0; c < ItemCountPerRow; ++c) {
                // Cells side by side from the row's left edge, 165 apart.
                Engine::GameObject* cell = PanelParts::Get<Engine::GameObject>(row, std::to_string(c));
                Engine::RectTransform* rect = Rect(cell);
                rect->SetAnchors({0, 0.5f}, {0, 0.5f});
                rect->SetSizeDelta({150, 150});
                // The four cells land at x 90, 255, 420 and 585, which leaves 15 between cells 150
                // wide.
                rect->SetAnchoredPosition({c * 165.0f + 90.0f, 0});
                // The bag's cells show the chosen highlight and the new mark.
                PanelParts::Get<Engine::Image>(cell, "choose")->gameObject()->SetActive(false);
                PanelParts::Get<Engine::Image>(cell, "itemNew")->gameObject()->SetActive(false);
                // The cell's btn is used right after the component is added, so it must be set by
                // the time AddComponent returns.
                auto* view = cell->AddComponent<BagPanelBagItem>();
                // The press area: the whole cell, above its pictures.
                Rect(view->btn->gameObject())->SetSizeDelta({150, 150});
                view->btn->gameObject()->GetOrAddComponent<Engine::Image>()->SetColor(Engine::Color(1, 1, 1, 0));
            }
        }
        bagView->AddItemTemplate(row);
    }
    if (!bagView->HasItemTemplate(kDetailRow)) {
        Engine::GameObject* row = PanelParts::Find<Engine::GameObject>(view, kDetailRow);
        if (!row) {
            row = PanelParts::Get<Engine::GameObject>(view, kDetailRow);
            Rect(row)->SetSizeDelta({750, ItemDetailItem::HeightPlain});
            row->AddComponent<ItemDetailItem>();
        }
        bagView->AddItemTemplate(row);
    }
}

// Order matters here: Bind finds the list and its row templates, InitListView starts it empty with
// the line callback, and listReady_ then lets UpdateUIData set the real line count. Raising the
// flag after UpdateUIData would leave the list at zero lines, because SetTable would return early.
void BagPanel::InitUI(const UIDataPtr& data) {
    mData = UIData::As<BagPanelData>(data);
    Bind();
    bagView->InitListView(0, [this](Engine::LoopListView* view, int index) { return OnGetItemByIndex(view, index); });
    listReady_ = true;
    for (const TableChilds& pair : tableGroup->tableChilds) {
        TableBtn* tab = pair.tableBtn.Get();
        Engine::GameObject* active = tab ? tab->activeGo.Get() : nullptr;
        if (Engine::GameObject* img = active ? PanelParts::Find<Engine::GameObject>(active, "img") : nullptr)
            UIEffects::AddEffect("Effect_Bag_Switch", img->transform(), LayerSortIndex());
    }
    UIEffects::AddEffect("Effect_BG_BagPanel", bg ? bg->transform() : nullptr, LayerSortIndex());
    currentTableIdx = 0;
    UpdateUIData(true);
    // The numbers the entries listed now keep for the visit.
    for (const Entry& e : allBagItems)
        if (!itemSort.count(e->item_uid())) itemSort[e->item_uid()] = ItemModel::Instance().CalcSortNum(Stack(e));
    RefreshPlayerInfo();
}

void BagPanel::RegisterUIEvent() {
    subscriptions_.Listen<&BagPanel::OnUpdatePanel>(GameSystemEvents::OnBagPanelUpdate, this);
    subscriptions_.Listen<&BagPanel::OnUpdatePanel>(GameSystemEvents::OnPackageDataUpdate, this);
    subscriptions_.Listen<&BagPanel::OnReceivedServerRequest>(GameSystemEvents::OnReceivedServerRequest, this);
    if (tableGroup) tableGroup->InitChild(0, [this](int index) { OnTableClick(index); });
    if (topRoot) UIInput::AddOnClickEvent(topRoot->backBtn(), this, [this] { OnBackBtnClick(); });
}

void BagPanel::OnShow(const UIDataPtr& data) { UIPanel::OnShow(data); }

void BagPanel::OnUpdatePanel(int, const EventArgs&) { UpdateUIData(false); }

// Rebuilds the lists from the store instead of patching them. Null entries and items without a
// visible row are dropped, and a missing store leaves all lists empty. The tab lists are cut from
// allBagItems, so they must be rebuilt after it, and sorting comes last because it works on all
// four.
void BagPanel::UpdateUIData(bool repos) {
    allBagItems.clear();
    if (const ItemProxy* store = ProxyManager::GetProxy<ItemProxy>()) {
        for (const Entry& e : *store->GetBagItemInfo()) {
            if (!e) continue;
            const Item* row = ItemExtension::FindRow(e->item_id());
            if (!row || !row->visible) continue;
            if (row->type == 1 || row->type == 2 || row->type == 3 || row->type == 9) allBagItems.push_back(e);
        }
    }
    auto ofType = [this](int type) {
        std::vector<Entry> out;
        for (const Entry& e : allBagItems)
            if (const Item* row = ItemModel::Instance().GetItemByIdFast(e->item_id()); row && row->type == type)
                out.push_back(e);
        return out;
    };
    unlockItems = ofType(1);
    pieceItems = ofType(9);
    collectItems = ofType(3);
    UpdateItemSort();
    SetTable(currentTableIdx, repos);
}

// An entry without a kept number, such as one that arrived after opening, is passed as -1. The
// sort numbers are looked up by entry uid, so two stacks of one item have separate numbers.
int BagPanel::ItemSortCompare(const Entry& x, const Entry& y) const {
    auto stored = [this](const Entry& e) {
        auto it = itemSort.find(e->item_uid());
        return it == itemSort.end() ? -1 : it->second;
    };
    return ItemModel::Instance().ComparerItemPriority(Stack(x), Stack(y), sortBy, stored(x), stored(y));
}

void BagPanel::UpdateItemSort() {
    auto before = [this](const Entry& x, const Entry& y) { return ItemSortCompare(x, y) < 0; };
    // The stable sort keeps entries that compare equal in their earlier order, so they don't swap
    // places between two sorts of the same data.
    for (std::vector<Entry>* list : {&allBagItems, &unlockItems, &pieceItems, &collectItems})
        std::stable_sort(list->begin(), list->end(), before);
    // showItemDatas is a copy, so a new order shows only once SetTable has copied the tab again.
    SetTable(currentTableIdx, true);
}


// Drops the choice without redrawing; the caller has to set the line count afterwards. InsertCol
// may keep its old value, since it is read only for the line that InsertRow names.
void BagPanel::CloseDetail() {
    ChooseItemIdx = -1;
    ChooseItemData = nullptr;
    InsertRow = -1;
}

// Shows a tab's list; 0 and any unknown index give the full list. The copy is made before the
// ready check, so showItemDatas is current even while there is no list to draw on. An open detail
// adds a full row to the entry count, as long as its item is still listed.
void BagPanel::SetTable(int index, bool repos) {
    switch (index) {
        case 1: showItemDatas = unlockItems; break;
        case 2: showItemDatas = pieceItems; break;
        case 3: showItemDatas = collectItems; break;
        default: showItemDatas = allBagItems; break;
    }
    if (!bagView || !listReady_) return;
    bagView->SetListItemCount(0, repos);
    int n = static_cast<int>(showItemDatas.size());
    if (InsertRow != -1) {
        const bool sameItemListed =
            ChooseItemData && std::any_of(showItemDatas.begin(), showItemDatas.end(), [this](const Entry& e) {
                // The match is on item id, not uid, so the detail stays open while any stack of
                // that item is listed.
                return e->item_id() == ChooseItemData->item_id();
            });
        if (sameItemListed) n += ItemCountPerRow;
        else CloseDetail();
    }
    SetBagViewListCount(n, repos);
    QEventSystem::SendEvent(GameSystemEvents::OnPanelUpdate, EventArgs{gameObject()->name()});
}

// Takes a count of entries, not lines; with the detail open the caller has already added
// ItemCountPerRow for its line.
void BagPanel::SetBagViewListCount(int n, bool repos) {
    if (!bagView || !listReady_) return;
    bagView->SetListItemCount(BagGridLine::Lines(n, ItemCountPerRow), repos);
    // The count alone isn't enough: moving the detail from one row to another leaves the number of
    // lines the same while their contents change, so the shown lines are filled again.
    bagView->RefreshAllShownItem();
}

// Supplies one list line, either the detail or a grid line. Negative indexes are turned away
// first, so an InsertRow of -1 can't match a line.
Engine::LoopListViewItem* BagPanel::OnGetItemByIndex(Engine::LoopListView* view, int index) {
    if (index < 0) return nullptr;
    if (index == InsertRow) {
        Engine::LoopListViewItem* item = view->NewListViewItem(kDetailRow);
        auto* detail = item ? item->GetComponent<ItemDetailItem>() : nullptr;
        if (!detail) return item;
        // Rows are recycled, so the flag on the row keeps InitItem to a single run per row object,
        // while the data below is set each time.
        if (!item->isInitHandlerCalled()) {
            item->SetInitHandlerCalled(true);
            detail->InitItem();
        }
        auto choose = std::make_shared<BagChooseData>();
        choose->itemdata = ChooseItemData;
        choose->col = InsertCol;
        choose->row = InsertRow;
        choose->compCallback = [this] { OnCompCallback(); };
        detail->SetItemData(choose, index, ChooseItemIdx);
        return item;
    }
    // The lines below the detail line show the entries of the line above them.
    const int line = InsertRow != -1 && index > InsertRow ? index - 1 : index;
    return BagGridLine::Show(view, index, line * ItemCountPerRow, showItemDatas, ItemCountPerRow, ChooseItemIdx,
                             [this](int i, const std::any& clickData) { OnBagItemClick(i, clickData); });
}

void BagPanel::OnTableClick(int index) {
    PlaySound(TabSound);
    currentTableIdx = index;
    // Closing first keeps SetTable from carrying the detail over to a new tab that happens to list
    // the same item.
    CloseDetail();
    SetTable(index, true);
}

// Pressing the chosen cell closes the detail, and pressing another moves it there by overwriting
// the choice. The index counts entries in showItemDatas, not list lines.
void BagPanel::OnBagItemClick(int index, const std::any&) {
    Engine::Log::Info("OnBagItemClick {}", index);
    PlaySound(ClickSound);
    int n = static_cast<int>(showItemDatas.size());
    if (index == ChooseItemIdx) {
        CloseDetail();
    } else if (index >= 0 && index < n) {
        ChooseItemIdx = index;
        ChooseItemData = showItemDatas[static_cast<std::size_t>(index)];
        InsertRow = (index + 1 + ItemCountPerRow - 1) / ItemCountPerRow;
        InsertCol = index % ItemCountPerRow;
        Engine::Log::Info("row {} col {} index {} insertRow {}", InsertRow, InsertCol, index, InsertRow);
        n += ItemCountPerRow;
    } else {
        return;  // no entry there
    }
    SetBagViewListCount(n, false);
    QEventSystem::SendEvent(GameSystemEvents::OnPanelUpdate, EventArgs{gameObject()->name()});
}

// Handed to the detail row as its callback: closes the detail and takes its line out of the list,
// keeping the tab and its order.
void BagPanel::OnCompCallback() {
    CloseDetail();
    SetBagViewListCount(static_cast<int>(showItemDatas.size()), false);
}

// The chosen position means nothing once the order changes, so the detail is closed before
// sorting. The index goes straight to the comparer as the sort mode.
void BagPanel::OnDropDownValueChanged(int index) {
    Engine::Log::Info("idx {}", index);
    sortBy = index;
    CloseDetail();
    UpdateItemSort();
}

void BagPanel::OnBackBtnClick() {
    PlaySound(ClickSound);
    CloseSelf(true);
}

// Closes the detail as well, so the panel comes back with the plain grid. The ready check in
// SetBagViewListCount covers a panel disabled before its list is set up.
void BagPanel::OnDisable() {
    UIPanel::OnDisable();
    CloseDetail();
    SetBagViewListCount(static_cast<int>(showItemDatas.size()), false);
}

void BagPanel::OnClose() {
    UIPanel::OnClose();
    std::vector<int> uids;
    uids.reserve(allBagItems.size());
    // allBagItems holds the entries of every tab, so the marks are cleared whichever tab was open;
    // with nothing listed no call is made.
    for (const Entry& e : allBagItems) uids.push_back(e->item_uid());
    if (!uids.empty()) ServerRedPoints::ClickRedPoint(RedPointModuleType::Item, uids);
}

// Searches the cells that exist at the moment, so an item scrolled out of view or on another tab
// gives null. Inactive rows and cells are skipped because recycled ones may still hold an old
// item. The first match is returned when several stacks share the id.
Engine::RectTransform* BagPanel::GetListItemById(int itemId) {
    Engine::RectTransform* content = bagView ? bagView->content() : nullptr;
    if (!content) return nullptr;
    Engine::GameObject* holder = content->gameObject();
    for (std::size_t i = 0; i < holder->childCount(); ++i) {
        Engine::GameObject* row = holder->GetChild(i);
        if (!row || !row->activeInHierarchy()) continue;
        auto* line = row->GetComponent<MultiDataItem>();
        if (!line) continue;
        for (auto& view : line->items) {
            auto* cell = dynamic_cast<BagPanelBagItem*>(view.Get());
            if (!cell || !cell->gameObject()->activeInHierarchy() || !cell->Item()) continue;
            if (cell->Item()->id == itemId) return dynamic_cast<Engine::RectTransform*>(cell->transform());
        }
    }
    return nullptr;
}

// Lowering listReady_ along with the pointers makes later calls to SetTable and
// SetBagViewListCount stop before they reach the list.
void BagPanel::ClearUIComponents() {
    bg = nullptr;
    topRoot = nullptr;
    tableGroup = nullptr;
    bagView = Engine::Ref<Engine::LoopListView>();
    listReady_ = false;
}

NORVANE_REGISTER_PANEL(BagPanel)

}  // namespace Norvane
