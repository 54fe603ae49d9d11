/*
 * Checks rectangle geometry, then what layout groups and fitters compute, then when marked layouts
 * are rebuilt. Each test declares a TestWorld before it makes its objects, and the layout results
 * come from a forced rebuild, from stepped frames or, for the aspect fitter, from a direct Apply.
 * Expected rectangles are worked out by hand and measured from the parent's lower-left corner, so
 * y grows upwards while groups fill from the top. The rebuild tests share one list screen and
 * compare the process-wide rebuild count before and after a change, with a forced rebuild as the
 * reference for where things should end up.
 */
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCamera.h"
#include "engine/ui/UiTestFixture.h"
#include "testkit/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Engine;
using uitest::MakeCanvas;
using uitest::MakeImage;
using uitest::MakeRect;
using uitest::RectOf;

namespace {

// The child's rectangle relative to the parent's lower-left corner.
Rect InParent(GameObject* child) {
    // The local position and the parent's rectangle are both measured from the parent's pivot, and
    // the child's own rectangle from the child's pivot. Adding the child's corner and subtracting
    // the parent's therefore cancels both pivots, and tests can compare results whatever pivots
    // they set.
    RectTransform* c = RectOf(child);
    Rect pr = c->parentRect();
    Vector3 lp = c->localPosition();
    Rect r = c->rect();
    return {lp.x + r.x - pr.x, lp.y + r.y - pr.y, r.width, r.height};
}

TEST(RectTransformGeometry, StretchedChildFollowsItsParentAndKeepsOffsets) {
    testkit::TestWorld world;
    GameObject* canvas = MakeCanvas();
    GameObject* parent = MakeRect("Panel", canvas, 100, 200, 200, 100);
    GameObject* child = MakeRect("Fill", parent, 0, 0, 0, 0);
    RectTransform* c = RectOf(child);
    // Anchors on opposite corners make the size follow the parent: the offsets are distances from
    // the parent's lower-left and upper-right corners. In a 200 x 100 panel, 10 and 10 at the
    // sides leave 180, and 10 below with 20 above leave 70.
    c->SetAnchors({0, 0}, {1, 1});
    c->SetPivot({0.5f, 0.5f});
    c->SetOffsetMin({10, 10});
    c->SetOffsetMax({-10, -20});
    EXPECT_EQ(InParent(child), (Rect{10, 10, 180, 70}));

    // Only the width grows, so the child becomes 300 - 10 - 10 = 280 wide with the same height.
    // The offsets must read back unchanged, since the parent's size is no part of them.
    RectOf(parent)->SetSizeDelta({300, 100});
    EXPECT_EQ(InParent(child), (Rect{10, 10, 280, 70}));
    EXPECT_EQ(c->offsetMin(), (Vector2{10, 10}));
    EXPECT_EQ(c->offsetMax(), (Vector2{-10, -20}));

    // World corners on the screen-sized overlay canvas are screen pixels.
    auto corners = c->GetWorldCorners();
    // Corner 0 is the lower left, the panel's 100, 200 plus the offsets of 10; corner 2 is the
    // upper right, 280 and 70 further on.
    EXPECT_TRUE(Vector3::Approximately(corners[0], {110, 210, 0}));
    EXPECT_TRUE(Vector3::Approximately(corners[2], {390, 280, 0}));
}

TEST(RectTransformGeometry, ReparentingWithoutKeepingWorldKeepsAnchoredValues) {
    testkit::TestWorld world;
    GameObject* canvas = MakeCanvas();
    GameObject* a = MakeRect("A", canvas, 0, 0, 200, 200);
    GameObject* b = MakeRect("B", canvas, 300, 300, 400, 400);
    GameObject* child = MakeRect("Child", a, 0, 0, 50, 50);
    // Both anchors sit on the parent's upper-right corner, so the place inside the parent depends
    // on the parent's size. Under B it is 400 - 60 = 340 on each axis; under A it would have been
    // 140.
    RectOf(child)->SetAnchors({1, 1}, {1, 1});
    RectOf(child)->SetAnchoredPosition({-60, -60});
    RectOf(child)->SetParent(RectOf(b), false);
    EXPECT_EQ(RectOf(child)->anchoredPosition(), (Vector2{-60, -60}));
    EXPECT_EQ(InParent(child), (Rect{340, 340, 50, 50}));
    RectOf(child)->SetParent(RectOf(a), true);  // keeps its place on screen
    // B stands at 300 and the child at 340 within it, which gives 640 on screen. Going back to A
    // with the world place kept must leave that corner there, although it lies far outside A's 200
    // x 200.
    EXPECT_TRUE(Vector3::Approximately(RectOf(child)->GetWorldCorners()[0], {640, 640, 0}));
}

TEST(RectTransformGeometry, ScreenPointsThroughAnOrthographicCamera) {
    testkit::TestWorld world;
    Screen::SetResolution(1000, 500);
    OrthographicUiCamera cam;
    cam.position = {0, 0, -10};
    cam.orthographicSize = 5;  // 10 units over 500 px: 50 px a unit
    // No canvas here: the rectangle stands in world units, centred on (1, 0) and 2 units wide and
    // high, so it covers x 0 to 2 and y -1 to 1. On the 1000 x 500 screen, whose centre is the
    // world origin, that is 500 to 600 by 200 to 300 pixels.
    auto* go = GameObject::Create("Board");
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetSizeDelta({2, 2});
    rt->SetAnchoredPosition({1, 0});

    EXPECT_EQ(RectTransformUtility::WorldToScreenPoint(&cam, {1, 1, 0}), (Vector2{550, 300}));
    Vector2 local;
    // The pixel is 75 right of and 25 below the screen's centre, which is (1.5, -0.5) in the
    // world. Less the pivot at (1, 0), that leaves (0.5, -0.5) in the rectangle's own space.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, {575, 225}, &cam, local));
    EXPECT_TRUE(Vector3::Approximately({local.x, local.y, 0}, {0.5f, -0.5f, 0}));
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*rt, {520, 260}, &cam));
    // 480 is 20 pixels left of the edge at 500, so only x decides this case; y is the same as in
    // the hit above.
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rt, {480, 260}, &cam));
}

TEST(LayoutGroups, HorizontalPlacesThreeChildrenWithPaddingAndSpacing) {
    testkit::TestWorld world;
    GameObject* canvas = MakeCanvas();
    GameObject* row = MakeRect("Row", canvas, 0, 0, 400, 100);
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    // The order is left, right, top, bottom, so this is 10 on the left and 5 at the top.
    group->SetPadding({10, 0, 5, 0});
    group->SetSpacing(20);
    // All four switches start on. Left on, they would let the group resize the children or spread
    // them over the spare width, and the sizes 50, 60 and 70 would no longer decide the positions.
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    GameObject* kids[3] = {MakeRect("a", row, 0, 0, 50, 30), MakeRect("b", row, 0, 0, 60, 30),
                           MakeRect("c", row, 0, 0, 70, 30)};
    MakeRect("hidden", row, 0, 0, 500, 30)->SetActive(false);  // takes no part

    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(row));
    // Each x is the one before plus that child's width and the spacing: 10, then 10 + 50 + 20 =
    // 80, then 80 + 60 + 20 = 160. The hidden child adds neither its width nor a gap.
    EXPECT_EQ(InParent(kids[0]), (Rect{10, 65, 50, 30}));  // 5 from the top of 100
    EXPECT_EQ(InParent(kids[1]), (Rect{80, 65, 60, 30}));
    EXPECT_EQ(InParent(kids[2]), (Rect{160, 65, 70, 30}));

    // Centred: the spare room (400 - 230 wide, 100 - 35 high) is split on both sides; the
    // group lays itself out again in the next frame.
    group->SetChildAlignment(TextAnchor::MiddleCenter);
    world.StepFrames(1);
    // Half of the spare 170 goes in front of the content, after the padding. Vertically half of 65
    // is added to the top padding, and y is turned round because it is measured from the bottom.
    EXPECT_FLOAT_EQ(InParent(kids[0]).x, 10 + 85);
    EXPECT_FLOAT_EQ(InParent(kids[0]).y, 100 - (5 + 32.5f) - 30);
    EXPECT_FLOAT_EQ(group->preferredWidth(), 10 + 50 + 20 + 60 + 20 + 70);
}

TEST(LayoutGroups, VerticalGroupSizesTextRowsAndTheFitterSizesTheList) {
    testkit::TestWorld world;
    GameObject* canvas = MakeCanvas();
    GameObject* list = MakeRect("List", canvas, 0, 0, 100, 10);
    // A pivot on the top edge keeps that edge in place when the fitter changes the height, so the
    // list grows downwards.
    RectOf(list)->SetPivot({0, 1});
    auto* group = list->AddComponent<VerticalLayoutGroup>();
    group->SetPadding({0, 0, 4, 6});
    group->SetSpacing(2);
    group->SetChildForceExpandHeight(false);
    list->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    auto* first = MakeRect("first", list, 0, 0, 10, 10)->AddComponent<Text>();
    first->SetFontSize(20);
    first->SetText("hello world foo");  // two lines once 100 wide
    auto* second = MakeRect("second", list, 0, 0, 10, 10)->AddComponent<LayoutElement>();
    second->SetPreferredHeight(30);

    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(list));
    // The width run comes first and makes the text 100 wide. At 10 a glyph "hello world" needs 110
    // and breaks after "hello", which gives two lines of 24. Were heights run first, the text
    // would be measured at its old width of 10.
    EXPECT_EQ(InParent(first->gameObject()).size(), (Vector2{100, 48}));
    EXPECT_FLOAT_EQ(RectOf(list)->rect().height, 4 + 48 + 2 + 30 + 6);
    Rect s = InParent(second->gameObject());
    // The remaining distance equals the bottom padding only if the group placed its children in
    // the fitted height of 90, not in the 10 the list started with.
    EXPECT_FLOAT_EQ(s.y, 6);  // from the bottom of the fitted list
    EXPECT_FLOAT_EQ(s.height, 30);
}

TEST(LayoutGroups, GridFillsRowsFromTheUpperLeft) {
    testkit::TestWorld world;
    GameObject* canvas = MakeCanvas();
    GameObject* grid = MakeRect("Grid", canvas, 0, 0, 300, 400);
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->SetCellSize({100, 50});
    g->SetSpacing({10, 5});
    g->SetPadding({5, 0, 5, 0});
    g->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    g->SetConstraintCount(2);
    std::vector<GameObject*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(MakeRect("cell" + std::to_string(i), grid, 0, 0, 1, 1));
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(grid));
    // The top padding of 5 and a cell of 50 below the grid's top at 400 give y 345. The second
    // column starts at 5 + 100 + 10 = 115.
    EXPECT_EQ(InParent(cells[0]), (Rect{5, 345, 100, 50}));
    EXPECT_EQ(InParent(cells[1]), (Rect{115, 345, 100, 50}));
    // Index 4 in two columns is row 2, column 0, hence two steps of 50 + 5 below the first row:
    // 345 - 110 = 235.
    EXPECT_EQ(InParent(cells[4]), (Rect{5, 235, 100, 50}));  // third row
    EXPECT_FLOAT_EQ(g->preferredHeight(), 5 + 3 * 55 - 5);
}

TEST(LayoutGroups, AspectRatioFitterFitsInsideOrCoversItsParent) {
    testkit::TestWorld world;
    GameObject* canvas = MakeCanvas();
    GameObject* frame = MakeRect("Frame", canvas, 0, 0, 400, 200);
    GameObject* pic = MakeRect("Pic", frame, 0, 0, 10, 10);
    auto* f = pic->AddComponent<AspectRatioFitter>();
    f->SetAspectRatio(1);
    f->SetAspectMode(AspectRatioFitter::AspectMode::FitInParent);
    // Apply works on the parent's rectangle at once, so no frame is stepped. For a square in 400 x
    // 200, fitting inside takes the shorter side, 200, and covering takes the longer, 400.
    f->Apply();
    EXPECT_EQ(RectOf(pic)->rect().size(), (Vector2{200, 200}));
    f->SetAspectMode(AspectRatioFitter::AspectMode::EnvelopeParent);
    f->Apply();
    EXPECT_EQ(RectOf(pic)->rect().size(), (Vector2{400, 400}));
    f->SetAspectRatio(0);  // kept positive: no division by zero
    EXPECT_GT(f->aspectRatio(), 0);
}

// ---- rebuilt when something a layout reads has changed ----

// A list as screens have them: a holder without a layout, and in it a list stretched across its
// width that a vertical group lays out and a fitter sizes to its rows: a title, three rows of an
// icon and a label in a horizontal group, a spacer and a hidden row.
struct ListScreen {
    // Members are initialised in the order they are declared, and each of these three uses the one
    // before as its parent, so the order must stay. A TestWorld must already exist when the struct
    // is made.
    GameObject* canvas = MakeCanvas();
    GameObject* holder = MakeRect("Holder", canvas, 0, 0, 300, 800);
    GameObject* list = MakeRect("List", holder, 0, 0, 0, 0);
    VerticalLayoutGroup* group = nullptr;
    Text* title = nullptr;
    std::vector<GameObject*> rows;
    Image* icon = nullptr;  // the first row's
    LayoutElement* spacer = nullptr;
    GameObject* hidden = nullptr;

    ListScreen() {
        RectTransform* rt = RectOf(list);
        // Anchored along the holder's top edge, the list takes its width from the holder (300 plus
        // a size delta of 0), so a change of the holder's width reaches the layout. The height of
        // 10 set below lasts only until the fitter runs.
        rt->SetAnchors({0, 1}, {1, 1});
        rt->SetPivot({0, 1});
        rt->SetSizeDelta({0, 10});
        rt->SetAnchoredPosition({0, 0});
        group = list->AddComponent<VerticalLayoutGroup>();
        group->SetSpacing(4);
        group->SetChildForceExpandHeight(false);
        list->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
        title = MakeRect("title", list, 0, 0, 10, 10)->AddComponent<Text>();
        title->SetFontSize(20);
        title->SetText("a title");
        for (int i = 0; i < 3; ++i) {
            GameObject* row = MakeRect("row" + std::to_string(i), list, 0, 0, 10, 10);
            // A row is both a child placed by the list's group and a group itself: what it answers
            // as its layout size comes from its icon and label, so a change inside a row can move
            // everything below it.
            auto* h = row->AddComponent<HorizontalLayoutGroup>();
            h->SetSpacing(6);
            h->SetChildForceExpandWidth(false);
            Image* image = MakeImage("icon", row, 0, 0, 10, 10);
            image->SetSprite("icon", {32, 32});
            if (i == 0) icon = image;
            MakeRect("label", row, 0, 0, 10, 10)->AddComponent<Text>()->SetText("row " + std::to_string(i));
            rows.push_back(row);
        }
        spacer = MakeRect("spacer", list, 0, 0, 10, 10)->AddComponent<LayoutElement>();
        spacer->SetPreferredHeight(20);
        hidden = MakeRect("hidden", list, 0, 0, 10, 10);
        hidden->AddComponent<LayoutElement>()->SetPreferredHeight(50);
        // Hidden from the first frame, it takes no space, but its preferred height of 50 is ready
        // for the case that shows it.
        hidden->SetActive(false);
    }
};

// Where the list and everything below it are, each in its parent.
std::vector<std::string> Placed(GameObject* go) {
    std::vector<std::string> out;
    // A named std::function, because the walk has to call itself. Names, sibling order and hidden
    // state go into the strings with the rectangles, so a reordered, removed or hidden child shows
    // up as a difference too. Numbers are compared at the six decimals std::to_string writes.
    std::function<void(GameObject*)> walk = [&](GameObject* o) {
        Rect r = InParent(o);
        out.push_back(o->name() + (o->activeInHierarchy() ? "" : " (hidden)") + " " + std::to_string(r.x) + "," +
                      std::to_string(r.y) + " " + std::to_string(r.width) + "x" + std::to_string(r.height));
        for (std::size_t i = 0; i < o->childCount(); ++i) walk(o->GetChild(i));
    };
    walk(go);
    return out;
}

// The count runs on through all tests of the process and is never reset, so only differences mean
// anything. A direct ForceRebuildLayoutImmediate does not add to it.
std::size_t Rebuilds() { return LayoutRebuilder::RebuildCount(); }

TEST(LayoutRebuilds, AnUnchangedScreenRebuildsNothing) {
    testkit::TestWorld world;
    ListScreen screen;
    // Building the screen marks its layout; this frame uses those marks up, so that the count
    // taken afterwards starts from a settled screen.
    world.StepFrames(1);
    const std::vector<std::string> laidOut = Placed(screen.list);
    std::size_t before = Rebuilds();
    world.StepFrames(100);
    EXPECT_EQ(Rebuilds() - before, 0u);

    // Values set again, and a move of the whole screen (as a screen slides in), change nothing a
    // layout reads.
    screen.title->SetText("a title");
    screen.group->SetSpacing(4);
    screen.spacer->SetPreferredHeight(20);
    screen.icon->SetSprite("icon", {32, 32});
    screen.hidden->SetActive(false);
    RectOf(screen.holder)->SetSizeDelta({300, 800});
    // The list's place is read relative to the holder, so the move does not show in Placed either.
    RectOf(screen.holder)->SetAnchoredPosition({40, 0});
    world.StepFrames(10);
    EXPECT_EQ(Rebuilds() - before, 0u);
    EXPECT_EQ(Placed(screen.list), laidOut);
}

TEST(LayoutRebuilds, AChangedTextRebuildsItsLayoutOnce) {
    testkit::TestWorld world;
    ListScreen screen;
    world.StepFrames(1);
    const float rowY = InParent(screen.rows[0]).y;
    const float height = RectOf(screen.list)->rect().height;
    const std::size_t before = Rebuilds();

    // 300 wide at 10 a glyph: three lines of 24 px instead of one.
    screen.title->SetText(std::string(70, 'x'));
    world.StepFrames(10);
    // The text's root is the list, because the holder above has no group. The fitter resizes the
    // list during that rebuild, and as marks are ignored while controllers run, the nine frames
    // after it add nothing.
    EXPECT_EQ(Rebuilds() - before, 1u);
    EXPECT_FLOAT_EQ(RectOf(screen.list)->rect().height, height + 48);
    EXPECT_FLOAT_EQ(InParent(screen.title->gameObject()).height, 72);
    // Measured from the list's bottom edge, the row keeps its distance: the title and the list
    // both grow by the same 48.
    EXPECT_FLOAT_EQ(InParent(screen.rows[0]).y, rowY) << "the rows stay under the title of a list that grew downwards";
}

// Each change that a layout reads is laid out by the next frames as a rebuild from scratch lays
// it out.
TEST(LayoutRebuilds, EveryChangeALayoutReadsIsLaidOut) {
    // The name goes into the failure trace, and the function makes one change on a screen already
    // laid out. A new case must move something visible in Placed, or the check for a difference
    // fails.
    struct Case {
        const char* change;
        std::function<void(ListScreen&)> make;
    };
    const std::vector<Case> cases = {
        {"a text", [](ListScreen& s) { s.title->SetText(std::string(40, 'x')); }},
        {"a font size", [](ListScreen& s) { s.title->SetFontSize(40); }},
        {"a sprite of another size", [](ListScreen& s) { s.icon->SetSprite("big", {64, 64}); }},
        {"a layout element's value", [](ListScreen& s) { s.spacer->SetPreferredHeight(80); }},
        {"a layout element left out", [](ListScreen& s) { s.spacer->SetIgnoreLayout(true); }},
        {"a layout element disabled", [](ListScreen& s) { s.spacer->SetEnabled(false); }},
        {"a layout element added", [](ListScreen& s) { s.title->AddComponent<LayoutElement>()->SetPreferredHeight(100); }},
        {"a group's setting", [](ListScreen& s) { s.group->SetPadding({8, 8, 8, 8}); }},
        {"a nested group's setting",
         [](ListScreen& s) { s.rows[1]->GetComponent<HorizontalLayoutGroup>()->SetSpacing(30); }},
        {"a child added",
         [](ListScreen& s) { MakeRect("added", s.list, 0, 0, 10, 10)->AddComponent<LayoutElement>()->SetPreferredHeight(30); }},
        {"a child hidden", [](ListScreen& s) { s.rows[1]->SetActive(false); }},
        {"a child shown", [](ListScreen& s) { s.hidden->SetActive(true); }},
        {"a child destroyed", [](ListScreen& s) { Destroy(s.rows[0]); }},
        {"a child moved to the front", [](ListScreen& s) { RectOf(s.rows[2])->SetAsFirstSibling(); }},
        {"a child moved to another parent", [](ListScreen& s) { RectOf(s.rows[0])->SetParent(RectOf(s.holder), false); }},
        {"a child moved in", [](ListScreen& s) {
             // Made in the holder, outside any layout group and without a controller, so it has no
             // layout root there. It is the move into the list that must mark the layout.
             GameObject* other = MakeRect("other", s.holder, 0, 0, 10, 40);
             other->AddComponent<LayoutElement>()->SetPreferredHeight(40);
             RectOf(other)->SetParent(RectOf(s.list), false);
         }},
        {"the width of the list's parent", [](ListScreen& s) { RectOf(s.holder)->SetSizeDelta({200, 800}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // A new world and screen for each case, so no change or leftover mark carries over to the
        // next.
        testkit::TestWorld world;
        ListScreen screen;
        world.StepFrames(1);
        const std::vector<std::string> before = Placed(screen.list);
        const std::size_t rebuilds = Rebuilds();
        c.make(screen);
        world.StepFrames(2);  // a destroyed child goes at the end of the first
        const std::vector<std::string> laidOut = Placed(screen.list);
        EXPECT_NE(laidOut, before) << "the change moves something";
        // Not exactly one: a row moved out to the holder keeps its own group and becomes a root
        // beside the list, and each root counts by itself.
        EXPECT_GE(Rebuilds() - rebuilds, 1u);
        // Running the controllers once more must find nothing to move. This forced run leaves no
        // marks behind, as the list's parent has no group, so the frames below still test the
        // change alone.
        LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(screen.list));
        EXPECT_EQ(laidOut, Placed(screen.list));
        const std::size_t settled = Rebuilds();
        world.StepFrames(5);
        EXPECT_EQ(Rebuilds(), settled) << "and then nothing more";
    }
}

// A group that places its children at their own sizes, each sized by its fitter to its label:
// the group places them at their new sizes in the frame the label changes.
TEST(LayoutRebuilds, AFitterBelowAGroupIsPlacedAtItsNewSize) {
    testkit::TestWorld world;
    GameObject* canvas = MakeCanvas();
    GameObject* tags = MakeRect("Tags", canvas, 0, 0, 600, 40);
    auto* group = tags->AddComponent<HorizontalLayoutGroup>();
    group->SetSpacing(10);
    // With width control off the group reads the children's present widths instead of their
    // preferred ones, so it depends on the fitters below it having run.
    group->SetChildControlWidth(false);
    group->SetChildForceExpandWidth(false);
    std::vector<Text*> labels;
    for (int i = 0; i < 2; ++i) {
        GameObject* tag = MakeRect("tag" + std::to_string(i), tags, 0, 0, 10, 40);
        tag->AddComponent<ContentSizeFitter>()->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
        labels.push_back(tag->AddComponent<Text>());
        labels.back()->SetFontSize(20);
        labels.back()->SetText("abcd");
    }
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(InParent(labels[1]->gameObject()).x, 40 + 10);
    labels[0]->SetText("abcdefgh");
    // One frame has to be enough. The first pass places the tags while the first is still 40 wide,
    // then its fitter makes it 80; that change asks for another pass, which puts the second tag at
    // 80 + 10 = 90.
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(InParent(labels[0]->gameObject()).width, 80);
    EXPECT_FLOAT_EQ(InParent(labels[1]->gameObject()).x, 80 + 10);
}

// A layout on a hidden screen waits: nothing it reads is rebuilt while hidden, and it is laid
// out when the screen is shown.
TEST(LayoutRebuilds, AHiddenLayoutIsLaidOutWhenShown) {
    testkit::TestWorld world;
    ListScreen screen;
    world.StepFrames(1);
    screen.holder->SetActive(false);
    // Marks left from hiding the screen are dropped in this frame, since inactive objects are
    // skipped when marks are resolved.
    world.StepFrames(1);
    const std::size_t before = Rebuilds();
    screen.title->SetText(std::string(70, 'x'));
    // For an object hidden inside a hidden screen, the search goes up to the outermost hidden one,
    // the holder. Its parent, the canvas, has no layout group, so nothing is marked.
    screen.rows[1]->SetActive(false);
    world.StepFrames(5);
    EXPECT_EQ(Rebuilds() - before, 0u);
    screen.holder->SetActive(true);
    world.StepFrames(1);
    // The list's group and fitter and the rows' groups are all enabled again, but they share the
    // list as their root, and a root is rebuilt once however many marks lead to it.
    EXPECT_EQ(Rebuilds() - before, 1u);
    const std::vector<std::string> laidOut = Placed(screen.list);
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(screen.list));
    EXPECT_EQ(laidOut, Placed(screen.list));
    // The 70 glyphs set while hidden take three lines of 24 at 30 a line, so the text change was
    // picked up although it marked nothing at the time.
    EXPECT_FLOAT_EQ(InParent(screen.title->gameObject()).height, 72);
}

}  // namespace
