#include "engine/ui/LoopListView.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/Template.h"
#include "engine/ui/LoopListRowView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTestFixture.h"
#include "testkit/TestWorld.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;
using uitest::MakeCanvas;
using uitest::MakeImage;
using uitest::MakeRect;
using uitest::RectOf;

namespace {

// The view of one row: the data it was given, and what the list told it.
class ProbeRow : public Component, public ILoopListRowView {
public:
    int value = -1;
    int recycles = 0;
    std::vector<std::string>* journal = nullptr;
    std::vector<std::pair<int, std::string>> refreshes;

    void RefreshItemData(int curIdx, const std::any& data) override {
        const auto* text = std::any_cast<std::string>(&data);
        refreshes.emplace_back(curIdx, text ? *text : std::string());
    }
    void OnRecycle() override {
        ++recycles;
        if (journal) journal->push_back("recycle view " + std::to_string(value));
    }
    void VisitProperties(PropertyVisitor& v) override { v.Field("value", value); }
};

// A line of several cells, passing a refresh on to each of them.
class ProbeLine : public Component, public ILoopListRowView {
public:
    std::vector<ProbeRow*> cells;
    void RefreshItemData(int curIdx, const std::any& data) override {
        for (ProbeRow* c : cells) c->RefreshItemData(curIdx, data);
    }
};

ENGINE_REGISTER_COMPONENT(ProbeRow)
ENGINE_REGISTER_COMPONENT(ProbeLine)
ENGINE_REGISTER_COMPONENT(LoopListView)
ENGINE_REGISTER_COMPONENT(LoopListViewItem)

ProbeRow* Probe(LoopListViewItem* item) { return item ? item->GetComponent<ProbeRow>() : nullptr; }

// A list on a 750 x 500 scroll view (vertical) or 500 x 200 (horizontal), with one row pattern
// "Row" of 100 along the list below the content.
struct LoopListScreen {
    testkit::TestWorld world;
    GameObject* canvas = nullptr;
    GameObject* view = nullptr;
    ScrollRect* scroll = nullptr;
    LoopListView* list = nullptr;
    RectTransform* content = nullptr;
    std::vector<int> built;  // every index the builder was asked for, in order

    explicit LoopListScreen(LoopListView::Arrangement arrangement = LoopListView::Arrangement::TopToBottom) {
        bool vertical = arrangement == LoopListView::Arrangement::TopToBottom;
        canvas = MakeCanvas();
        view = MakeImage("List", canvas, 0, 200, vertical ? 750 : 500, vertical ? 500 : 200)->gameObject();
        scroll = view->AddComponent<ScrollRect>();
        scroll->SetInertia(false);
        content = RectOf(MakeRect("Content", view, 0, 0, vertical ? 750 : 0, vertical ? 0 : 200));
        scroll->SetContent(content);
        list = view->AddComponent<LoopListView>();
        list->SetArrangement(arrangement);
        GameObject* row = MakeRect("Row", content->gameObject(), 0, 0, vertical ? 750 : 100, vertical ? 100 : 200);
        row->AddComponent<ProbeRow>();
        list->SetItemPrefabs({"Row"});
    }

    // Row i shows i.
    void Init(int count) {
        list->InitListView(count, [this](LoopListView* v, int i) -> LoopListViewItem* {
            built.push_back(i);
            LoopListViewItem* item = v->NewListViewItem("Row");
            if (ProbeRow* p = Probe(item)) p->value = i;
            return item;
        });
    }

    // The rows in view must be exactly the rows whose span meets the window, each showing its
    // own index, placed at its start, active. `empty` are slots whose builder gave no row.
    void ExpectConsistent(const std::set<int>& empty = {}) const {
        const float start = list->scrollPosition(), end = start + list->viewportLength();
        const float before = list->recycleDistanceBefore(), after = list->recycleDistanceAfter();
        int previous = -1;
        for (int k = 0; k < list->shownItemCount(); ++k) {
            LoopListViewItem* item = list->GetShownItemAt(k);
            ASSERT_NE(item, nullptr);
            int i = item->itemIndex();
            ASSERT_NE(Probe(item), nullptr);
            EXPECT_EQ(Probe(item)->value, i) << "row " << i << " shows another row's data";
            if (previous >= 0) {
                int expected = previous + 1;
                while (empty.count(expected)) ++expected;
                EXPECT_EQ(i, expected) << "rows in view are not contiguous";
            }
            previous = i;
            EXPECT_TRUE(item->gameObject()->activeInHierarchy());
            Vector2 at = item->rectTransform()->anchoredPosition();
            EXPECT_FLOAT_EQ(list->vertical() ? -at.y : at.x, list->ItemStart(i)) << "row " << i;
        }
        if (list->itemCount() == 0) {
            EXPECT_EQ(list->shownItemCount(), 0);
            return;
        }
        // The first row in view reaches into the window; the one before it does not.
        LoopListViewItem* first = list->GetShownItemAt(0);
        ASSERT_NE(first, nullptr);
        int f = first->itemIndex();
        if (f > 0) {
            EXPECT_LE(list->ItemStart(f) - list->itemPadding(), start - before + 0.01f);
        }
        LoopListViewItem* last = list->GetShownItemAt(list->shownItemCount() - 1);
        int l = last->itemIndex();
        while (empty.count(l + 1)) ++l;
        EXPECT_LT(list->ItemStart(l), end + after);
        if (l + 1 < list->itemCount()) {
            EXPECT_GE(list->ItemStart(l + 1), end + after - 0.01f);
        }
    }

    int RowObjects() const {
        return static_cast<int>(content->gameObject()->GetComponentsInChildren<LoopListViewItem>(true).size());
    }
};

TEST(LoopListView, ThousandRowsThroughAFiveRowViewportUseAtMostSevenObjects) {
    LoopListScreen s;
    s.Init(1000);
    EXPECT_EQ(s.list->itemCount(), 1000);
    EXPECT_FLOAT_EQ(s.list->contentLength(), 100000);
    EXPECT_FLOAT_EQ(s.list->viewportLength(), 500);
    EXPECT_EQ(s.list->shownItemCount(), 6);  // rows 0..5: row 5 starts inside the margin
    EXPECT_EQ(s.built, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    s.ExpectConsistent();

    // A finger drags the list up by 300 (less the drag threshold the event system keeps).
    s.world.Drag(Vector2{375, 250}, Vector2{375, 550}, 10);
    EXPECT_GT(s.list->scrollPosition(), 250);
    EXPECT_LE(s.list->scrollPosition(), 300);
    s.ExpectConsistent();

    // Then on to the end, 37 units a frame (the content moved directly, as a tween would).
    std::set<int> seen(s.built.begin(), s.built.end());
    int maxObjects = 0;
    while (s.list->scrollPosition() < 99500 - 0.5f) {
        Vector2 p = s.content->anchoredPosition();
        s.content->SetAnchoredPosition({p.x, std::min(p.y + 37.0f, 99500.0f)});
        s.world.StepFrames(1);
        maxObjects = std::max(maxObjects, s.RowObjects());
        ASSERT_LE(s.list->createdItemCount(), 7);
        ASSERT_LE(s.list->shownItemCount(), 7);
    }
    for (int i : s.built) seen.insert(i);
    s.ExpectConsistent();
    EXPECT_LE(maxObjects, 7);
    EXPECT_EQ(s.RowObjects(), s.list->createdItemCount());
    EXPECT_EQ(static_cast<int>(seen.size()), 1000) << "every row was built on the way";
    EXPECT_EQ(s.list->GetShownItemAt(s.list->shownItemCount() - 1)->itemIndex(), 999);

    // A jump back to the top through the scroll view reuses the same objects.
    s.scroll->SetVerticalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(s.list->scrollPosition(), 0);
    s.ExpectConsistent();
    EXPECT_EQ(s.list->GetShownItemAt(0)->itemIndex(), 0);
    EXPECT_LE(s.list->createdItemCount(), 7);
}

TEST(LoopListView, IdleFramesBuildAndMakeNothing) {
    LoopListScreen s;
    s.Init(50);
    s.world.StepFrames(2);
    std::size_t builds = s.built.size();
    std::uint32_t live = Object::LiveCount();
    s.world.StepFrames(30);
    EXPECT_EQ(s.built.size(), builds);
    EXPECT_EQ(Object::LiveCount(), live);
}

TEST(LoopListView, CountChangesWithAndWithoutReset) {
    LoopListScreen s;
    s.Init(100);
    s.list->MovePanelToItemIndex(40);
    ASSERT_FLOAT_EQ(s.list->scrollPosition(), 4000);
    LoopListViewItem* row41 = s.list->GetShownItemByItemIndex(41);
    ASSERT_NE(row41, nullptr);
    s.built.clear();

    // Kept position: the rows in view keep their objects and are not rebuilt ...
    s.list->SetListItemCount(50, false);
    EXPECT_FLOAT_EQ(s.list->scrollPosition(), 4000);
    EXPECT_TRUE(s.built.empty());
    EXPECT_EQ(s.list->GetShownItemByItemIndex(41), row41);
    // ... until refreshed: each row in view is asked for again, in display order, and gets its
    // own object back without being told it left.
    int recycled = Probe(row41)->recycles;
    s.list->RefreshAllShownItem();
    EXPECT_EQ(s.built, (std::vector<int>{39, 40, 41, 42, 43, 44, 45}));
    EXPECT_EQ(s.list->GetShownItemByItemIndex(41), row41);
    EXPECT_EQ(Probe(row41)->recycles, recycled);
    s.ExpectConsistent();

    // Shrinking below the position holds it within the list: the last row ends at the bottom.
    LoopListViewItem* row45 = s.list->GetShownItemByItemIndex(45);
    int recycled45 = Probe(row45)->recycles;
    s.list->SetListItemCount(42, false);
    EXPECT_FLOAT_EQ(s.list->scrollPosition(), 4200 - 500);
    EXPECT_EQ(s.list->GetShownItemAt(s.list->shownItemCount() - 1)->itemIndex(), 41);
    EXPECT_EQ(row45->itemIndex(), -1);
    EXPECT_FALSE(row45->gameObject()->activeSelf());
    EXPECT_EQ(Probe(row45)->recycles, recycled45 + 1);
    s.ExpectConsistent();

    // With reset: back at the start, every row in view built afresh.
    s.built.clear();
    s.list->SetListItemCount(10, true);
    EXPECT_FLOAT_EQ(s.list->scrollPosition(), 0);
    EXPECT_FLOAT_EQ(s.list->contentLength(), 1000);
    EXPECT_EQ(s.built, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    s.ExpectConsistent();

    // Empty, then counts from untrusted data.
    s.list->SetListItemCount(0, true);
    EXPECT_EQ(s.list->shownItemCount(), 0);
    EXPECT_FLOAT_EQ(s.list->contentLength(), 0);
    for (auto* item : s.content->gameObject()->GetComponentsInChildren<LoopListViewItem>(true))
        EXPECT_FALSE(item->gameObject()->activeSelf());
    struct Case {
        int asked, kept;
    };
    for (Case c : {Case{-5, 0}, Case{LoopListView::kMaxItemCount + 1, LoopListView::kMaxItemCount}}) {
        s.list->SetListItemCount(c.asked, true);
        EXPECT_EQ(s.list->itemCount(), c.kept) << c.asked;
        s.ExpectConsistent();
    }
    EXPECT_LE(s.list->createdItemCount(), 7);
}

TEST(LoopListView, MovingToAnIndexShowsItAtTheOffset) {
    struct Case {
        int index;
        float offset;
        int shows;          // the row expected in view
        float position;     // the scroll position expected
    };
    const Case cases[] = {
        {0, 0, 0, 0},
        {500, 0, 500, 50000},
        {500, 120, 500, 49880},
        {999, 0, 999, 99500},    // held within the list: the last row ends at the bottom
        {5000, 0, 999, 99500},   // past the end: the last row
        {-3, 0, 0, 0},
        {1, 300, 1, 0},          // held at the start
    };
    LoopListScreen s;
    s.Init(1000);
    for (const Case& c : cases) {
        s.list->MovePanelToItemIndex(c.index, c.offset);
        EXPECT_FLOAT_EQ(s.list->scrollPosition(), c.position) << c.index << " +" << c.offset;
        LoopListViewItem* item = s.list->GetShownItemByItemIndex(c.shows);
        ASSERT_NE(item, nullptr) << c.index;
        EXPECT_EQ(Probe(item)->value, c.shows);
        s.ExpectConsistent();
        // The scroll view agrees and does not pull the content back in the next frames.
        s.world.StepFrames(3);
        EXPECT_FLOAT_EQ(s.list->scrollPosition(), c.position) << c.index;
    }
    EXPECT_LE(s.list->createdItemCount(), 7);
}

TEST(LoopListView, RowsOfTheirOwnHeightArePlacedOneAfterAnother) {
    LoopListScreen s;
    s.list->SetItemPadding(10);
    auto height = [](int i) { return 60.0f + static_cast<float>(i % 3) * 40; };  // 60, 100, 140
    auto startOf = [&](int i) {
        float y = 0;
        for (int j = 0; j < i; ++j) y += height(j) + 10;
        return y;
    };
    s.list->InitListView(30, [&](LoopListView* v, int i) -> LoopListViewItem* {
        LoopListViewItem* item = v->NewListViewItem("Row");
        Probe(item)->value = i;
        item->rectTransform()->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height(i));
        return item;
    });
    auto expectStacked = [&] {
        for (int k = 1; k < s.list->shownItemCount(); ++k) {
            LoopListViewItem* prev = s.list->GetShownItemAt(k - 1);
            LoopListViewItem* item = s.list->GetShownItemAt(k);
            EXPECT_FLOAT_EQ(-item->rectTransform()->anchoredPosition().y,
                            -prev->rectTransform()->anchoredPosition().y + height(prev->itemIndex()) + 10)
                << "row " << item->itemIndex();
        }
    };
    for (int k = 0; k < s.list->shownItemCount(); ++k) {
        LoopListViewItem* item = s.list->GetShownItemAt(k);
        EXPECT_FLOAT_EQ(-item->rectTransform()->anchoredPosition().y, startOf(item->itemIndex()));
    }
    s.ExpectConsistent();

    // Moving to a row far down (rows between not built yet) puts it exactly at the top, and the
    // rows around it follow each other by their own heights.
    s.list->MovePanelToItemIndex(20);
    EXPECT_FLOAT_EQ(s.list->scrollPosition(), s.list->ItemStart(20));
    EXPECT_FLOAT_EQ(-s.list->GetShownItemByItemIndex(20)->rectTransform()->anchoredPosition().y,
                    s.list->scrollPosition());
    expectStacked();
    s.ExpectConsistent();

    // Once every row has been in view, every row is where its height puts it and the content is
    // exactly as long as the rows and the gaps between them.
    for (int i = 0; i < 30; ++i) s.list->MovePanelToItemIndex(i);
    EXPECT_FLOAT_EQ(s.list->contentLength(), startOf(29) + height(29));
    for (int i = 0; i < 30; ++i) EXPECT_FLOAT_EQ(s.list->ItemStart(i), startOf(i)) << i;
    s.list->MovePanelToItemIndex(5);
    expectStacked();
    EXPECT_FLOAT_EQ(s.list->scrollPosition(), startOf(5));

    // A row that grows by itself later (a folded text opening) pushes the rows after it on at
    // the next frame.
    LoopListViewItem* row6 = s.list->GetShownItemByItemIndex(6);
    ASSERT_NE(row6, nullptr);
    float before7 = s.list->ItemStart(7);
    row6->rectTransform()->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height(6) + 55);
    s.world.StepFrames(1);
    EXPECT_FLOAT_EQ(s.list->ItemStart(7), before7 + 55);
    s.ExpectConsistent();

    // A fixed length lays every row out at the same step, whatever its rectangle says.
    s.list->SetItemSize(80);
    s.list->MovePanelToItemIndex(12);
    EXPECT_FLOAT_EQ(s.list->scrollPosition(), 12 * 90);
    s.ExpectConsistent();
}

TEST(LoopListView, HorizontalListRunsFromTheLeft) {
    LoopListScreen s(LoopListView::Arrangement::LeftToRight);
    s.list->SetItemPadding(25);
    s.Init(40);
    EXPECT_TRUE(s.scroll->horizontal());
    EXPECT_FALSE(s.scroll->vertical());
    EXPECT_FLOAT_EQ(s.list->contentLength(), 40 * 125 - 25);
    for (int k = 0; k < s.list->shownItemCount(); ++k) {
        LoopListViewItem* item = s.list->GetShownItemAt(k);
        EXPECT_FLOAT_EQ(item->rectTransform()->anchoredPosition().x, 125.0f * static_cast<float>(item->itemIndex()));
    }
    EXPECT_EQ(s.list->GetShownItemAt(s.list->shownItemCount() - 1)->itemIndex(), 4);  // 500 < 550
    s.ExpectConsistent();

    // Dragging right to left moves on to later rows.
    s.world.Drag(Vector2{450, 300}, Vector2{50, 300}, 10);
    EXPECT_GT(s.list->scrollPosition(), 350);
    s.ExpectConsistent();

    // The row's offset across the list moves it down from the top.
    s.list->MovePanelToItemIndex(30);
    LoopListViewItem* row30 = s.list->GetShownItemByItemIndex(30);
    ASSERT_NE(row30, nullptr);
    row30->SetStartPosOffset(7);
    s.world.StepFrames(1);
    EXPECT_FLOAT_EQ(row30->rectTransform()->anchoredPosition().y, -7);
    EXPECT_FLOAT_EQ(row30->rectTransform()->anchoredPosition().x, 30 * 125);
    EXPECT_LE(s.list->createdItemCount(), 7);
}

TEST(LoopListView, PoolsPerTemplateNameAndOneTimeSetUp) {
    LoopListScreen s;
    GameObject* other = MakeRect("Other", s.content->gameObject(), 0, 0, 750, 160);
    other->AddComponent<ProbeRow>();
    ASSERT_TRUE(s.list->AddItemTemplate(other));
    EXPECT_FALSE(other->activeSelf());  // a pattern, never a row itself

    // Template per row from the data; the set-up runs once per object; user data stays on it.
    std::vector<std::string> kind(100);
    for (int i = 0; i < 100; ++i) kind[i] = i % 3 == 0 ? "Other" : "Row";
    int setUps = 0;
    s.list->InitListView(100, [&](LoopListView* v, int i) -> LoopListViewItem* {
        LoopListViewItem* item = v->NewListViewItem(kind[static_cast<std::size_t>(i)]);
        if (!item) return nullptr;
        if (!item->isInitHandlerCalled()) {
            item->SetInitHandlerCalled(true);
            item->SetUserIntData(700 + setUps);
            ++setUps;
        }
        Probe(item)->value = i;
        return item;
    });
    std::set<LoopListViewItem*> objects;
    for (int step = 0; step < 60; ++step) {
        s.list->MovePanelToItemIndex(step * 3 % 97);
        for (int k = 0; k < s.list->shownItemCount(); ++k) {
            LoopListViewItem* item = s.list->GetShownItemAt(k);
            objects.insert(item);
            EXPECT_EQ(item->templateName(), kind[static_cast<std::size_t>(item->itemIndex())]);
            EXPECT_GE(item->userIntData(), 700);
            EXPECT_EQ(item->parentListView(), s.list);
        }
        s.ExpectConsistent();
    }
    EXPECT_EQ(setUps, s.list->createdItemCount());
    EXPECT_EQ(static_cast<int>(objects.size()), s.list->createdItemCount());

    // A row whose kind changes gets an object of the new kind on refresh; the old one leaves.
    s.list->MovePanelToItemIndex(30);
    LoopListViewItem* row31 = s.list->GetShownItemByItemIndex(31);
    ASSERT_EQ(row31->templateName(), "Row");
    int recyclesBefore = Probe(row31)->recycles;
    kind[31] = "Other";
    s.list->RefreshItemByItemIndex(31);
    EXPECT_EQ(s.list->GetShownItemByItemIndex(31)->templateName(), "Other");
    EXPECT_EQ(Probe(row31)->recycles, recyclesBefore + 1);
    EXPECT_FALSE(row31->gameObject()->activeSelf());
    s.ExpectConsistent();
}

TEST(LoopListView, RecyclingTellsTheRowViewThenTheHook) {
    LoopListScreen s;
    std::vector<std::string> journal;
    s.list->onItemRecycled.AddListener([&](LoopListViewItem* item) {
        journal.push_back("hook " + std::to_string(item->itemIndex()));
    });
    s.list->InitListView(100, [&](LoopListView* v, int i) -> LoopListViewItem* {
        LoopListViewItem* item = v->NewListViewItem("Row");
        Probe(item)->value = i;
        Probe(item)->journal = &journal;
        return item;
    });
    // Two rows down: row 0 leaves (it ends at 100, the window now starts 50 before 200).
    s.list->MovePanelToItemIndex(2, 0);
    EXPECT_EQ(journal, (std::vector<std::string>{"recycle view 0", "hook 0"}));

    // The row view's refresh goes to every row in view, in display order, with what was given.
    s.list->RefreshAllShownItemViews(3, std::string("selected"));
    std::vector<int> order;
    for (int k = 0; k < s.list->shownItemCount(); ++k) {
        ProbeRow* p = Probe(s.list->GetShownItemAt(k));
        ASSERT_EQ(p->refreshes.size(), 1u);
        EXPECT_EQ(p->refreshes[0], (std::pair<int, std::string>{3, "selected"}));
        order.push_back(p->value);
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));

    // Emptying the list tells every row in view once, view first.
    journal.clear();
    s.list->SetListItemCount(0, true);
    ASSERT_EQ(journal.size(), 14u);
    for (std::size_t k = 0; k < journal.size(); k += 2) {
        EXPECT_EQ(journal[k].rfind("recycle view ", 0), 0u) << journal[k];
        EXPECT_EQ(journal[k + 1].substr(5), journal[k].substr(13));
    }
    std::size_t told = journal.size();
    s.list->RefreshAllShownItemViews(1, {});  // nothing in view: nothing called
    s.list->SetListItemCount(0, true);
    EXPECT_EQ(journal.size(), told);
}

TEST(LoopListView, MultiItemRowsAreBuiltPerRow) {
    EXPECT_EQ(LoopListView::RowCountFor(7, 4), 2);
    struct Case {
        int entries, perRow, rows;
    };
    for (Case c : {Case{0, 4, 0}, Case{8, 4, 2}, Case{9, 4, 3}, Case{5, 0, 0}, Case{-1, 4, 0},
                   Case{INT_MAX, 2, 1073741824}}) {
        EXPECT_EQ(LoopListView::RowCountFor(c.entries, c.perRow), c.rows) << c.entries << "/" << c.perRow;
    }

    LoopListScreen s;
    GameObject* line = MakeRect("Line", s.content->gameObject(), 0, 0, 750, 180);
    auto* lineView = line->AddComponent<ProbeLine>();
    for (int j = 0; j < 4; ++j) MakeRect("Cell" + std::to_string(j), line, 180.0f * j, 0, 170, 170)->AddComponent<ProbeRow>();
    (void)lineView;
    ASSERT_TRUE(s.list->AddItemTemplate(line));

    const std::vector<int> entries{10, 11, 12, 13, 14, 15, 16};
    std::vector<int> rowsAsked;
    s.list->InitListView(LoopListView::RowCountFor(7, 4), [&](LoopListView* v, int row) -> LoopListViewItem* {
        rowsAsked.push_back(row);
        LoopListViewItem* item = v->NewListViewItem("Line");
        auto* view = item->GetComponent<ProbeLine>();
        if (!item->isInitHandlerCalled()) {
            item->SetInitHandlerCalled(true);
            for (std::size_t j = 0; j < item->gameObject()->childCount(); ++j)
                view->cells.push_back(item->gameObject()->GetChild(j)->GetComponent<ProbeRow>());
            item->SetRowView(view);
        }
        for (std::size_t j = 0; j < view->cells.size(); ++j) {
            std::size_t e = static_cast<std::size_t>(row) * view->cells.size() + j;
            view->cells[j]->gameObject()->SetActive(e < entries.size());
            if (e < entries.size()) view->cells[j]->value = entries[e];
        }
        return item;
    });
    EXPECT_EQ(rowsAsked, (std::vector<int>{0, 1}));
    ASSERT_EQ(s.list->shownItemCount(), 2);
    auto* second = s.list->GetShownItemAt(1)->GetComponent<ProbeLine>();
    ASSERT_EQ(second->cells.size(), 4u);
    EXPECT_EQ(second->cells[0]->value, 14);
    EXPECT_EQ(second->cells[2]->value, 16);
    EXPECT_TRUE(second->cells[2]->gameObject()->activeSelf());
    EXPECT_FALSE(second->cells[3]->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(s.list->GetShownItemAt(1)->rectTransform()->anchoredPosition().y, -180);

    // A refresh of the views reaches every cell through its line.
    s.list->RefreshAllShownItemViews(12, std::string("x"));
    for (int k = 0; k < 2; ++k)
        for (ProbeRow* cell : s.list->GetShownItemAt(k)->GetComponent<ProbeLine>()->cells)
            EXPECT_EQ(cell->refreshes.size(), 1u);
}

TEST(LoopListView, TemplatesComeFromObjectsBelowTheListOrFromContent) {
    LoopListScreen s;
    {
        std::filesystem::create_directories(std::filesystem::path(s.world.contentPath()) / "Rows");
        std::ofstream(std::filesystem::path(s.world.contentPath()) / "Rows" / "Tall.prefab.json")
            << R"({"name": "Tall", "components": [
                   {"type": "RectTransform", "sizeDelta": [750, 250]},
                   {"type": "ProbeRow", "value": 5}]})";
    }
    s.list->SetItemPrefabs({"Row", "Rows/Tall", "Missing"});
    s.list->InitListView(4, [](LoopListView* v, int i) -> LoopListViewItem* {
        LoopListViewItem* item = v->NewListViewItem(i % 2 ? "Rows/Tall" : "Row");
        if (ProbeRow* p = Probe(item)) p->value = i;
        return item;
    });
    EXPECT_TRUE(s.world.LogContains("no item template \"Missing\""));
    EXPECT_TRUE(s.list->HasItemTemplate("Row"));
    EXPECT_TRUE(s.list->HasItemTemplate("Rows/Tall"));
    ASSERT_EQ(s.list->shownItemCount(), 4);
    EXPECT_EQ(s.list->GetShownItemAt(1)->templateName(), "Rows/Tall");
    EXPECT_FLOAT_EQ(s.list->ItemStart(2), 100 + 250);
    EXPECT_FLOAT_EQ(s.list->contentLength(), 2 * 100 + 2 * 250);
    s.ExpectConsistent();
}

TEST(LoopListView, BuilderMistakesAreContained) {
    LoopListScreen s;
    LoopListViewItem* kept = nullptr;
    bool grab = false;
    bool throwAt5 = false;
    s.list->InitListView(20, [&](LoopListView* v, int i) -> LoopListViewItem* {
        if (i == 2) return nullptr;                                     // an empty entry: no row
        if (i == 5 && throwAt5) throw std::runtime_error("bad data");
        if (i == 4 && grab) return kept;                                // an object shown elsewhere
        if (i == 4) v->SetListItemCount(3);                             // refused while building
        LoopListViewItem* item = v->NewListViewItem("Row");
        if (i == 3) v->NewListViewItem("Row");                          // asked twice, one used
        Probe(item)->value = i;
        if (i == 1) kept = item;
        return item;
    });
    EXPECT_TRUE(s.world.LogContains("SetListItemCount while the list is laying out its rows is ignored"));
    EXPECT_EQ(s.list->itemCount(), 20);
    EXPECT_EQ(s.list->GetShownItemByItemIndex(2), nullptr);
    EXPECT_FLOAT_EQ(s.list->ItemStart(3), 300);  // the empty slot keeps its length
    EXPECT_EQ(s.list->shownItemCount(), 5);      // 0, 1, 3, 4, 5
    EXPECT_EQ(s.RowObjects(), 5);                // the spare went back and served row 4
    s.ExpectConsistent({2});

    grab = true;
    throwAt5 = true;
    s.list->RefreshAllShownItem();
    EXPECT_TRUE(s.world.LogContains("did not hand out"));
    EXPECT_TRUE(s.world.LogContains("bad data"));
    EXPECT_EQ(s.list->GetShownItemByItemIndex(4), nullptr);
    EXPECT_EQ(s.list->GetShownItemByItemIndex(5), nullptr);
    EXPECT_EQ(s.list->GetShownItemByItemIndex(1), kept);
    EXPECT_EQ(kept->itemIndex(), 1);
    EXPECT_TRUE(kept->gameObject()->activeSelf());
    s.ExpectConsistent({2, 4, 5});

    EXPECT_EQ(s.list->NewListViewItem("Row"), nullptr);  // outside the builder
    EXPECT_TRUE(s.world.LogContains("is for the item builder"));

    // The list still works after all that.
    grab = throwAt5 = false;
    s.list->SetListItemCount(20, true);
    EXPECT_EQ(s.list->shownItemCount(), 5);
    s.list->MovePanelToItemIndex(15);
    s.ExpectConsistent();
}

TEST(LoopListView, AListWithoutItsTemplatePartsStillBuildsItsRows) {
    // As a screen finds it when its template lacks the list: a bare object.
    testkit::TestWorld world;
    struct DebugLog {
        LogLevel was = Log::Level();
        DebugLog() { Log::SetLevel(LogLevel::Debug); }
        ~DebugLog() { Log::SetLevel(was); }
    } debugLog;
    GameObject* canvas = MakeCanvas();
    auto* list = GameObject::Create("mailLoopListView", canvas)->AddComponent<LoopListView>();
    std::vector<int> asked;
    list->InitListView(10, [&](LoopListView* v, int i) -> LoopListViewItem* {
        asked.push_back(i);
        return v->NewListViewItem("MailListItem");
    });
    ASSERT_NE(list->scrollRect(), nullptr);
    ASSERT_NE(list->content(), nullptr);
    EXPECT_TRUE(world.LogContains("no item template \"MailListItem\"; plain rows stand in"));
    // A plain 100 x 100 view: rows 0 and 1 (within the margin).
    EXPECT_EQ(asked, (std::vector<int>{0, 1}));
    ASSERT_EQ(list->shownItemCount(), 2);
    EXPECT_EQ(list->GetShownItemAt(1)->gameObject()->name(), "MailListItem");
    EXPECT_FLOAT_EQ(list->GetShownItemAt(1)->rectTransform()->anchoredPosition().y, -100);
    list->MovePanelToItemIndex(9);
    EXPECT_NE(list->GetShownItemByItemIndex(9), nullptr);
    EXPECT_LE(list->createdItemCount(), 3);
}

TEST(LoopListView, EndlessRecycleDistanceKeepsEveryRow) {
    LoopListScreen s;
    s.list->SetRecycleDistance(2147483648.0f, 2147483648.0f);
    s.Init(25);
    EXPECT_EQ(s.list->shownItemCount(), 25);
    std::size_t builds = s.built.size();
    s.world.Drag(Vector2{375, 250}, Vector2{375, 650}, 10);
    s.list->MovePanelToItemIndex(24);
    EXPECT_EQ(s.built.size(), builds);
    EXPECT_EQ(s.list->createdItemCount(), 25);
    s.ExpectConsistent();
}

}  // namespace
