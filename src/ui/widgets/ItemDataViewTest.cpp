/*
 * Checks row views inside a real LoopListView and the authoring step of a multi-view line.
 * TicketRow writes down each refresh and counts recycles by index, and TicketList builds a
 * scrollable list of such rows. The tests then scroll, refresh and empty the list and compare
 * those notes with the indices in view.
 */
#include "ui/widgets/ItemDataView.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTestFixture.h"
#include "testkit/TestWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

using namespace Engine;
using namespace Norvane;
using uitest::MakeCanvas;
using uitest::MakeImage;
using uitest::MakeRect;
using uitest::RectOf;

namespace {

// A row that notes what the list told it, by the index it showed.
class TicketRow : public ItemDataView {
public:
    // Static because the list makes the rows itself from the template, so a test has no chance to
    // hand each one its map. One fixture at a time may set it.
    static std::map<int, int>* recycledByIndex;
    std::vector<int> refreshedWith;

    std::string ComponentName() const override { return "TicketRow"; }
    void RefreshItemData(int curIdx, const std::any&) override { refreshedWith.push_back(curIdx); }
    void OnRecycle() override {
        // itemIdx still holds the entry the row was showing, so the count lands on the row that
        // left. Without a map nothing is counted.
        if (recycledByIndex) ++(*recycledByIndex)[itemIdx];
    }
};
std::map<int, int>* TicketRow::recycledByIndex = nullptr;

// Another row view that sits on a line object ahead of the line's own view.
class DecoyView : public Component, public ILoopListRowView {};

// Both types are registered under their own names.
ENGINE_REGISTER_COMPONENT(TicketRow)
ENGINE_REGISTER_COMPONENT(DecoyView)

struct TicketList {
    // Declared first and so destroyed last, after the map. The destructor therefore clears the
    // static pointer, or a row recycled during teardown would write into a dead map.
    testkit::TestWorld world;
    LoopListView* list = nullptr;
    std::map<int, int> recycled;

    TicketList() {
        TicketRow::recycledByIndex = &recycled;
        GameObject* view = MakeImage("List", MakeCanvas(), 0, 200, 750, 500)->gameObject();
        auto* scroll = view->AddComponent<ScrollRect>();
        // Without inertia the content does not drift on after a move, which keeps the shown set
        // steady.
        scroll->SetInertia(false);
        RectTransform* content = RectOf(MakeRect("Content", view, 0, 0, 750, 0));
        scroll->SetContent(content);
        list = view->AddComponent<LoopListView>();
        MakeRect("Ticket", content->gameObject(), 0, 0, 750, 100)->AddComponent<TicketRow>();
        list->SetItemPrefabs({"Ticket"});
        // Each of the 40 entries takes a row made from the template. SetItemData gets no data, as
        // the base only stores the index, and that index is what OnRecycle counts under.
        list->InitListView(40, [](LoopListView* v, int i) -> LoopListViewItem* {
            LoopListViewItem* item = v->NewListViewItem("Ticket");
            if (auto* row = item ? item->GetComponent<TicketRow>() : nullptr) row->SetItemData({}, i, -1);
            return item;
        });
    }
    ~TicketList() { TicketRow::recycledByIndex = nullptr; }

    std::set<int> Shown() const {
        std::set<int> shown;
        for (int k = 0; k < list->shownItemCount(); ++k) shown.insert(list->GetShownItemAt(k)->itemIndex());
        return shown;
    }
};

TEST(ItemDataViewInList, RowsScrolledOutAreToldOnceAndShownRowsAreRefreshed) {
    TicketList s;
    const std::set<int> before = s.Shown();
    ASSERT_FALSE(before.empty());
    EXPECT_TRUE(s.recycled.empty()) << "nothing left the list yet";

    // Rows are 100 high in a view of 500, so about five fill it, and a jump to 20 pushes the first
    // ones out.
    s.list->MovePanelToItemIndex(20);
    s.world.StepFrames(1);
    const std::set<int> after = s.Shown();
    ASSERT_FALSE(after.empty());
    for (int i : before) {
        // A row in both sets never left, so it owes no recycle.
        if (after.count(i)) continue;
        EXPECT_EQ(s.recycled[i], 1) << "row " << i << " scrolled out";
    }
    // Uses count instead of the subscript, which would insert a zero entry for every index it asks
    // about.
    for (int i : after) EXPECT_EQ(s.recycled.count(i), 0u) << "row " << i << " is in view";

    // A selection change reaches the rows shown now through the row base's refresh.
    s.list->RefreshAllShownItemViews(22);
    for (int k = 0; k < s.list->shownItemCount(); ++k) {
        auto* row = s.list->GetShownItemAt(k)->GetComponent<TicketRow>();
        ASSERT_NE(row, nullptr);
        // The whole vector is compared, so a missing, doubled or earlier refresh fails as well.
        EXPECT_EQ(row->refreshedWith, (std::vector<int>{22}));
    }

    // Dropping the count recycles every row that was shown.
    s.recycled.clear();
    s.list->SetListItemCount(0, true);
    for (int i : after) EXPECT_EQ(s.recycled[i], 1) << "row " << i << " left with the count";
}

TEST(ItemDataViewInList, LineAuthoringMakesTheLineItsEntrysRowView) {
    testkit::TestWorld world;
    struct Case {
        const char* name;
        bool entryFirst;  // the line already carries its list entry
    };
    // Runs the step once on a bare line and once on a line that has its entry already, which must
    // be reused and not doubled.
    for (Case c : {Case{"entry added", false}, Case{"entry kept", true}}) {
        GameObject* line = MakeRect("Line", MakeCanvas(), 0, 0, 750, 180);
        LoopListViewItem* existing = c.entryFirst ? line->AddComponent<LoopListViewItem>() : nullptr;
        line->AddComponent<DecoyView>();  // would win the look-up by component order
        auto* multi = line->AddComponent<MultiDataItem>();
        for (int j = 0; j < 3; ++j) MakeRect("Cell" + std::to_string(j), line, 200.0f * j, 0, 180, 180)->AddComponent<TicketRow>();

        multi->GetChild();
        auto* entry = line->GetComponent<LoopListViewItem>();
        ASSERT_NE(entry, nullptr) << c.name;
        if (existing) {
            EXPECT_EQ(entry, existing) << c.name;
        }
        // MultiDataItem has several bases, so the cast picks the ILoopListRowView part that the
        // entry stores.
        EXPECT_EQ(entry->rowView(), static_cast<ILoopListRowView*>(multi)) << c.name;
        ASSERT_EQ(multi->items.size(), 3u) << c.name;

        // The line passes a refresh on to each of its views.
        entry->rowView()->RefreshItemData(7, {});
        // The 7 given to the line must reach each of the three cells once and unchanged.
        for (auto& v : multi->items) EXPECT_EQ(static_cast<TicketRow*>(v.Get())->refreshedWith, (std::vector<int>{7})) << c.name;
    }
}

}  // namespace
