#pragma once
// The bag: the store's entries in a grid of four cells a row on four tabs (everything, usable
// items, fragments, collection), new entries and pieces ready to compose first. Pressing a cell
// opens the detail row (ItemDetailItem) under the cell's row, inside the list; pressing it again
// closes it. The screen follows the store while it is open, and when it closes it clears the new
// marks of everything it listed.
//
// Tab 0 lists the entries whose item row is visible and of type 1, 2, 3 or 9; tabs 1, 2 and 3
// take those of type 1, 9 and 3 from it (so pieces, type 2, are on tab 0 only). The badges
// 100001 to 100003 of the store answer for tabs 1 to 3.
//
// Parts by path below the panel: bg, topRoot (the light top bar, with its backBtn), tableGroup
// with tab0 to tab3 (each a button with its active look "active" holding "img"), bagView (the
// list: a recycling list view over a scroll view), and below bagView the row templates
// MultiDataItem (a row of four BagPanelBagItem cells named 0 to 3) and ItemDetailItem.
#include "engine/Ref.h"
#include "ui/panels/UIPanel.h"

#include <map>
#include <memory>
#include <vector>

namespace Engine {
class GameObject;
class Image;
class LoopListView;
class LoopListViewItem;
class RectTransform;
}  // namespace Engine

namespace SprotoType {
class ItemData;
}

namespace Norvane {

class CommonTopBarInfo;
class TableGroup;

class BagPanelData : public UIPanelData {};

class BagPanel : public UIPanel {
public:
    static constexpr const char* NAME = "BagPanel";
    static constexpr int ItemCountPerRow = 4;
    static constexpr int TabSound = 2118, ClickSound = 2115;
    static constexpr float GridRowHeight = 165;

    using Entry = std::shared_ptr<SprotoType::ItemData>;

    void ProcessMsg(int eventId, QMsg* msg) override;
    Engine::RectTransform* GetListItemById(int itemId) override;

    void OnUpdatePanel(int key, const EventArgs& args);
    void OnReceivedServerRequest(int key, const EventArgs& args) {
        (void)key;
        (void)args;
    }
    void UpdateUIData(bool repos);
    void UpdateItemSort();
    void SetTable(int index, bool repos);
    void SetBagViewListCount(int n, bool repos);
    void OnTableClick(int index);
    void OnBagItemClick(int index, const std::any& clickData);
    void OnCompCallback();
    void OnDropDownValueChanged(int index);
    void OnBackBtnClick();
    void RefreshPlayerInfo() {}
    void OnPlayerDataUpdate(int, const EventArgs&) {}
    // Negative when x goes first (larger totals first).
    int ItemSortCompare(const Entry& x, const Entry& y) const;

    std::vector<Entry> allBagItems, unlockItems, pieceItems, collectItems;
    std::vector<Entry> showItemDatas;
    int currentTableIdx = 0;
    int sortBy = 0;
    int ChooseItemIdx = -1;
    Entry ChooseItemData;
    int InsertRow = -1;
    int InsertCol = -1;
    std::map<int, int> itemSort;  // entry uid -> sort number taken at opening

    Engine::Image* bg = nullptr;
    CommonTopBarInfo* topRoot = nullptr;
    TableGroup* tableGroup = nullptr;
    Engine::Ref<Engine::LoopListView> bagView;

protected:
    void InitUI(const UIDataPtr& data) override;
    void RegisterUIEvent() override;
    void OnShow(const UIDataPtr& data) override;
    void OnClose() override;
    void OnDisable() override;
    void ClearUIComponents() override;

private:
    void Bind();
    void BuildRowTemplates();
    Engine::LoopListViewItem* OnGetItemByIndex(Engine::LoopListView* view, int index);
    void CloseDetail();

    std::shared_ptr<BagPanelData> mData;
    bool listReady_ = false;
};

}  // namespace Norvane
