#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCamera.h"
#include "engine/ui/UiTestFixture.h"
#include "testkit/TestWorld.h"

#include <gtest/gtest.h>

using namespace Engine;
using uitest::MakeCanvas;
using uitest::MakeRect;
using uitest::RectOf;

namespace {

// The child's rectangle relative to the parent's lower-left corner.
Rect InParent(GameObject* child) {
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
    c->SetAnchors({0, 0}, {1, 1});
    c->SetPivot({0.5f, 0.5f});
    c->SetOffsetMin({10, 10});
    c->SetOffsetMax({-10, -20});
    EXPECT_EQ(InParent(child), (Rect{10, 10, 180, 70}));

    RectOf(parent)->SetSizeDelta({300, 100});
    EXPECT_EQ(InParent(child), (Rect{10, 10, 280, 70}));
    EXPECT_EQ(c->offsetMin(), (Vector2{10, 10}));
    EXPECT_EQ(c->offsetMax(), (Vector2{-10, -20}));

    // World corners on the screen-sized overlay canvas are screen pixels.
    auto corners = c->GetWorldCorners();
    EXPECT_TRUE(Vector3::Approximately(corners[0], {110, 210, 0}));
    EXPECT_TRUE(Vector3::Approximately(corners[2], {390, 280, 0}));
}

TEST(RectTransformGeometry, ReparentingWithoutKeepingWorldKeepsAnchoredValues) {
    testkit::TestWorld world;
    GameObject* canvas = MakeCanvas();
    GameObject* a = MakeRect("A", canvas, 0, 0, 200, 200);
    GameObject* b = MakeRect("B", canvas, 300, 300, 400, 400);
    GameObject* child = MakeRect("Child", a, 0, 0, 50, 50);
    RectOf(child)->SetAnchors({1, 1}, {1, 1});
    RectOf(child)->SetAnchoredPosition({-60, -60});
    RectOf(child)->SetParent(RectOf(b), false);
    EXPECT_EQ(RectOf(child)->anchoredPosition(), (Vector2{-60, -60}));
    EXPECT_EQ(InParent(child), (Rect{340, 340, 50, 50}));
    RectOf(child)->SetParent(RectOf(a), true);  // keeps its place on screen
    EXPECT_TRUE(Vector3::Approximately(RectOf(child)->GetWorldCorners()[0], {640, 640, 0}));
}

TEST(RectTransformGeometry, ScreenPointsThroughAnOrthographicCamera) {
    testkit::TestWorld world;
    Screen::SetResolution(1000, 500);
    OrthographicUiCamera cam;
    cam.position = {0, 0, -10};
    cam.orthographicSize = 5;  // 10 units over 500 px: 50 px a unit
    auto* go = GameObject::Create("Board");
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetSizeDelta({2, 2});
    rt->SetAnchoredPosition({1, 0});

    EXPECT_EQ(RectTransformUtility::WorldToScreenPoint(&cam, {1, 1, 0}), (Vector2{550, 300}));
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, {575, 225}, &cam, local));
    EXPECT_TRUE(Vector3::Approximately({local.x, local.y, 0}, {0.5f, -0.5f, 0}));
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*rt, {520, 260}, &cam));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rt, {480, 260}, &cam));
}

TEST(LayoutGroups, HorizontalPlacesThreeChildrenWithPaddingAndSpacing) {
    testkit::TestWorld world;
    GameObject* canvas = MakeCanvas();
    GameObject* row = MakeRect("Row", canvas, 0, 0, 400, 100);
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    group->SetPadding({10, 0, 5, 0});
    group->SetSpacing(20);
    group->SetChildControlWidth(false);
    group->SetChildControlHeight(false);
    group->SetChildForceExpandWidth(false);
    group->SetChildForceExpandHeight(false);
    GameObject* kids[3] = {MakeRect("a", row, 0, 0, 50, 30), MakeRect("b", row, 0, 0, 60, 30),
                           MakeRect("c", row, 0, 0, 70, 30)};
    MakeRect("hidden", row, 0, 0, 500, 30)->SetActive(false);  // takes no part

    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(row));
    EXPECT_EQ(InParent(kids[0]), (Rect{10, 65, 50, 30}));  // 5 from the top of 100
    EXPECT_EQ(InParent(kids[1]), (Rect{80, 65, 60, 30}));
    EXPECT_EQ(InParent(kids[2]), (Rect{160, 65, 70, 30}));

    // Centred: the spare room (400 - 230 wide, 100 - 35 high) is split on both sides; the
    // group lays itself out again in the next frame.
    group->SetChildAlignment(TextAnchor::MiddleCenter);
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(InParent(kids[0]).x, 10 + 85);
    EXPECT_FLOAT_EQ(InParent(kids[0]).y, 100 - (5 + 32.5f) - 30);
    EXPECT_FLOAT_EQ(group->preferredWidth(), 10 + 50 + 20 + 60 + 20 + 70);
}

TEST(LayoutGroups, VerticalGroupSizesTextRowsAndTheFitterSizesTheList) {
    testkit::TestWorld world;
    GameObject* canvas = MakeCanvas();
    GameObject* list = MakeRect("List", canvas, 0, 0, 100, 10);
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
    EXPECT_EQ(InParent(first->gameObject()).size(), (Vector2{100, 48}));
    EXPECT_FLOAT_EQ(RectOf(list)->rect().height, 4 + 48 + 2 + 30 + 6);
    Rect s = InParent(second->gameObject());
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
    EXPECT_EQ(InParent(cells[0]), (Rect{5, 345, 100, 50}));
    EXPECT_EQ(InParent(cells[1]), (Rect{115, 345, 100, 50}));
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
    f->Apply();
    EXPECT_EQ(RectOf(pic)->rect().size(), (Vector2{200, 200}));
    f->SetAspectMode(AspectRatioFitter::AspectMode::EnvelopeParent);
    f->Apply();
    EXPECT_EQ(RectOf(pic)->rect().size(), (Vector2{400, 400}));
    f->SetAspectRatio(0);  // kept positive: no division by zero
    EXPECT_GT(f->aspectRatio(), 0);
}

}  // namespace
