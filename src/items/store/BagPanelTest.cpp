// The bag screen: its tabs, the grid with the detail row under the chosen cell, the order of the
// entries, how it follows the store, and the marks it clears when it closes.
#include "items/ItemsTestSupport.h"
#include "account/AccountTestSupport.h"
#include "items/store/BagChooseData.h"
#include "items/store/BagPanel.h"
#include "items/store/BagPanelBagItem.h"
#include "items/store/ItemDetailItem.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/RectTransform.h"
#include "protocol/SprotoType/PCleanRedPoints.h"
#include "protocol/SprotoType/PUseItem.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonTopBarInfo.h"
#include "ui/widgets/ItemDataView.h"
#include "ui/widgets/TableGroup.h"

#include <gtest/gtest.h>

#include <string>

namespace Norvane {
namespace {

using namespace itemstest;

class BagPanelTest : public ItemsTest {
protected:
    BagPanel* Open() {
        UIMgr::OpenPanel<BagPanel>(UILevel::Level1, std::make_shared<BagPanelData>(), {}, {}, true);
        world.Step(0.5);  // the fade-in
        return UIMgr::GetPanel<BagPanel>();
    }
    // The rows in view, top down: "detail" or the uids of a grid row's shown cells ("1 2 3 4").
    static std::vector<std::string> Rows(BagPanel& bag) {
        std::vector<std::string> out;
        Engine::LoopListView* list = bag.bagView.Get();
        for (int i = 0; i < list->shownItemCount(); ++i) {
            Engine::LoopListViewItem* row = list->GetShownItemAt(i);
            if (row->GetComponent<ItemDetailItem>()) {
                out.push_back("detail");
                continue;
            }
            std::string uids;
            for (auto& cell : row->GetComponent<MultiDataItem>()->items) {
                auto* c = static_cast<BagPanelBagItem*>(cell.Get());
                if (!c->gameObject()->activeSelf()) continue;
                uids += (uids.empty() ? "" : " ") + std::to_string(c->itemInfo()->item_uid());
            }
            out.push_back(uids);
        }
        return out;
    }
    static ItemDetailItem* Detail(BagPanel& bag) {
        Engine::LoopListView* list = bag.bagView.Get();
        for (int i = 0; i < list->shownItemCount(); ++i)
            if (auto* d = list->GetShownItemAt(i)->GetComponent<ItemDetailItem>()) return d;
        return nullptr;
    }
    static std::vector<int> Shown(const BagPanel& bag) {
        std::vector<int> uids;
        for (const auto& e : bag.showItemDatas) uids.push_back(e->item_uid());
        return uids;
    }
};

TEST_F(BagPanelTest, TheDetailRowOpensUnderTheChosenCellsRowAndClosesOnASecondPress) {
    store->items = MakeBag({MakeEntry(1, kUsable, 1), MakeEntry(2, kUsable, 1), MakeEntry(3, kUsable, 1),
                            MakeEntry(4, kUsable, 1), MakeEntry(5, kUsable, 1)});
    BagPanel* bag = Open();
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->bagView->itemCount(), 2);
    EXPECT_EQ(Rows(*bag), (std::vector<std::string>{"1 2 3 4", "5"}));

    // A press on the second cell, through its button.
    auto* line = bag->bagView->GetShownItemAt(0)->GetComponent<MultiDataItem>();
    ASSERT_TRUE(Tap(static_cast<BagPanelBagItem*>(line->items[1].Get())->btn->gameObject()));
    EXPECT_EQ(bag->ChooseItemIdx, 1);
    EXPECT_EQ(bag->InsertRow, 1);
    EXPECT_EQ(bag->bagView->itemCount(), 3);
    EXPECT_EQ(Rows(*bag), (std::vector<std::string>{"1 2 3 4", "detail", "5"}));
    ItemDetailItem* detail = Detail(*bag);
    ASSERT_TRUE(detail && detail->bagChooseData());
    EXPECT_EQ(detail->bagChooseData()->itemdata->item_uid(), 2);
    EXPECT_EQ(detail->bagChooseData()->col, 1);
    EXPECT_FLOAT_EQ(detail->itemArrow->anchoredPosition().x, 255);

    bag->OnBagItemClick(1, {});
    EXPECT_EQ(bag->InsertRow, -1);
    EXPECT_EQ(Rows(*bag), (std::vector<std::string>{"1 2 3 4", "5"}));

    // Entry 4 of 6: the detail row goes under the second grid row, its arrow at column 0.
    store->ItemOp(MakeOps({MakeOp(1, 6, kUsable, 1)}));
    bag->OnBagItemClick(4, {});
    EXPECT_EQ(bag->InsertRow, 2);
    EXPECT_EQ(bag->InsertCol, 0);
    EXPECT_EQ(Rows(*bag), (std::vector<std::string>{"1 2 3 4", "5 6", "detail"}));
    EXPECT_FLOAT_EQ(Detail(*bag)->itemArrow->anchoredPosition().x, 90);

    // Switching tabs closes it; the tab keeps its own entries.
    bag->tableGroup->OnTableClick(2);
    EXPECT_EQ(bag->currentTableIdx, 2);
    EXPECT_EQ(bag->InsertRow, -1);
    EXPECT_EQ(bag->bagView->itemCount(), 0);
}

TEST_F(BagPanelTest, OnTheShippedLayoutTheTabsTheCellsTheBackAndTheUseButtonTakeTapsAtTheirCentres) {
    accounttest::UseShippedLayout(world, "BagPanel");
    store->items = MakeBag({MakeEntry(1, kUsable, 1), MakeEntry(2, kUsable, 1), MakeEntry(3, kUsable, 1),
                            MakeEntry(4, kUsable, 1), MakeEntry(5, kUsable, 1)});
    BagPanel* bag = Open();
    ASSERT_NE(bag, nullptr);
    auto* line = bag->bagView->GetShownItemAt(0)->GetComponent<MultiDataItem>();
    ASSERT_EQ(line->items.size(), 4u);
    std::vector<Engine::GameObject*> controls = {bag->topRoot->backBtn()->gameObject()};
    for (const TableChilds& tab : bag->tableGroup->tableChilds) controls.push_back(tab.tableBtn->gameObject());
    for (auto& cell : line->items) controls.push_back(static_cast<BagPanelBagItem*>(cell.Get())->btn->gameObject());
    for (Engine::GameObject* control : controls) {
        SCOPED_TRACE(control->parent()->name() + "/" + control->name());
        EXPECT_EQ(world.HitAt(control), control);
    }

    // A real tap on the second cell opens its detail row, whose use button takes the next tap.
    ASSERT_TRUE(world.Click(static_cast<BagPanelBagItem*>(line->items[1].Get())->btn->gameObject()));
    ItemDetailItem* detail = Detail(*bag);
    ASSERT_NE(detail, nullptr);
    Engine::GameObject* use = detail->itemUseBtn->gameObject();
    ASSERT_TRUE(use->activeInHierarchy());
    EXPECT_EQ(world.HitAt(use), use);
    ASSERT_TRUE(world.Click(use));
    ASSERT_TRUE(ServerGot(Protocol::PUseItem::Tag, 1));
}

TEST_F(BagPanelTest, TabsHoldTheirTypesPiecesOnlyOnTheFirstAndRowlessEntriesNowhere) {
    store->items = MakeBag({MakeEntry(1, kUsable, 1), MakeEntry(2, kPiece, 0), MakeEntry(3, kFragment, 1),
                            MakeEntry(4, kCollection, 1), MakeEntry(5, kHiddenFragment, 1), MakeEntry(6, 4242, 1),
                            MakeEntry(7, kPlain, 1)});
    BagPanel* bag = Open();
    ASSERT_NE(bag, nullptr);
    const std::vector<std::vector<int>> tabs = {{1, 3, 2, 4}, {1}, {3}, {4}};  // by priority
    for (int t = 0; t < 4; ++t) {
        bag->OnTableClick(t);
        EXPECT_EQ(Shown(*bag), tabs[static_cast<std::size_t>(t)]) << "tab " << t;
    }
    EXPECT_EQ(LogCount("item 4242 has no row"), 1);

    // The guide finds a listed item's cell by its item id.
    bag->OnTableClick(0);
    Engine::RectTransform* cell = bag->GetListItemById(kFragment);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->GetComponent<BagPanelBagItem>()->itemInfo()->item_uid(), 3);
    EXPECT_EQ(bag->GetListItemById(kHiddenFragment), nullptr);
}

TEST_F(BagPanelTest, NewEntriesAndReadyPiecesComeFirstAndACharacterSortPutsItsItemsAhead) {
    store->items = MakeBag({MakeEntry(1, kOfCharacter1, 1), MakeEntry(2, kOfCharacter1 + 1, 1),
                            MakeEntry(3, kOfCharacter1 + 2, 1), MakeEntry(4, kOfCharacter1 + 3, 1),
                            MakeEntry(5, kUsable, 1), MakeEntry(6, kPiece, 5), MakeEntry(7, kPiece, 4)});
    Mark({3, 7});
    BagPanel* bag = Open();
    ASSERT_NE(bag, nullptr);
    // The marked usable item, then the piece ready to compose (a mark on a piece counts nothing),
    // then the item priorities (5 has 10), then bag order.
    EXPECT_EQ(Shown(*bag), (std::vector<int>{3, 6, 5, 1, 2, 4, 7}));

    bag->OnDropDownValueChanged(2);
    bag->OnTableClick(1);
    // Character 2 first, then no character, then 1, 3, 4; within one part the opening numbers.
    EXPECT_EQ(Shown(*bag), (std::vector<int>{2, 5, 1, 3, 4}));
    bag->OnDropDownValueChanged(0);
    bag->OnTableClick(0);

    // A mark cleared during the visit moves nothing listed at opening; a new entry is sorted by
    // its live number.
    Mark({8});
    store->ItemOp(MakeOps({MakeOp(1, 8, kUsable, 1)}));
    EXPECT_EQ(Shown(*bag), (std::vector<int>{8, 3, 6, 5, 1, 2, 4, 7}));
}

TEST_F(BagPanelTest, ADeletedChosenEntryKeepsTheDetailWhileItsItemIsListed) {
    store->items = MakeBag({MakeEntry(1, kUsable, 1), MakeEntry(2, kUsable, 1), MakeEntry(3, kCollection, 1)});
    BagPanel* bag = Open();
    ASSERT_NE(bag, nullptr);
    bag->OnBagItemClick(0, {});
    ASSERT_EQ(bag->InsertRow, 1);
    store->ItemOp(MakeOps({MakeOp(-1, 1, kUsable, 0)}));
    EXPECT_EQ(bag->InsertRow, 1) << "entry 2 holds the same item";
    EXPECT_EQ(Rows(*bag), (std::vector<std::string>{"2 3", "detail"}));
    store->ItemOp(MakeOps({MakeOp(-1, 2, kUsable, 0)}));
    EXPECT_EQ(bag->InsertRow, -1);
    EXPECT_EQ(Rows(*bag), (std::vector<std::string>{"3"}));
}

TEST_F(BagPanelTest, ClosingClearsTheMarksOfEveryListedEntryInOneRequest) {
    store->items = MakeBag({MakeEntry(1, kUsable, 1), MakeEntry(2, kFragment, 1), MakeEntry(3, kCollection, 1),
                            MakeEntry(4, kHiddenFragment, 1)});
    Mark({1, 3, 4, 99});
    BagPanel* bag = Open();
    ASSERT_NE(bag, nullptr);
    bag->topRoot->backBtn()->Press();
    world.Step(0.5);  // the fade-out
    ASSERT_TRUE(ServerGot(Protocol::PCleanRedPoints::Tag, 1));
    EXPECT_EQ(UIMgr::GetPanel<BagPanel>(), nullptr);
    EXPECT_EQ(server.CountOf(Protocol::PCleanRedPoints::Tag), 1u);
    auto clean = std::dynamic_pointer_cast<SprotoType::PCleanRedPoints::request>(
        Sent(Protocol::PCleanRedPoints::Tag).at(0).record);
    ASSERT_TRUE(clean && clean->list());
    EXPECT_EQ(clean->module(), 6);
    EXPECT_EQ(*clean->list(), (std::vector<std::int32_t>{1, 3})) << "tabs never viewed too; unlisted entries keep theirs";
    EXPECT_EQ(*common->redPoints.modules[6], (std::vector<std::int32_t>{4, 99}));
}

}  // namespace
}  // namespace Norvane
