/*
 * Plays scripted pointer paths against the UI widgets and checks what they report: swipe
 * directions and lengths, drag and drop, and the swipe that closes a panel. Each test creates its
 * TestWorld first, builds its objects in it, binds callbacks, steps frames, queues a path with
 * Input::Drag and lets RunInput play it. The callbacks append to a local vector, so the assertions
 * compare both the order and the number of reports.
 */
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/ui/UiTestFixture.h"
#include "testkit/TestWorld.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/Dragable.h"
#include "ui/widgets/Dropable.h"
#include "ui/widgets/GuideRunning.h"
#include "ui/widgets/SwipeBack.h"
#include "ui/widgets/UIInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using namespace Norvane;
using uitest::MakeCanvas;
using uitest::MakeImage;

namespace {

// Stands in for the guide feature. The function is asked on every IsGuiding call, so the answer
// may change while a test runs.
struct GuideStand final : GuideRunning {
    explicit GuideStand(std::function<bool()> answer) : answer(std::move(answer)) {}
    bool IsGuiding() override { return answer(); }
    std::function<bool()> answer;
};

// One pointer path and the reports it must cause, written as direction, colon and whole length in
// the order they arrive. An empty list means that no direction may report.
struct SwipeCase {
    const char* name;
    std::vector<Vector2> path;
    std::vector<std::string> expected;  // "left:51" ...
};

class Swipes : public ::testing::TestWithParam<SwipeCase> {};

TEST_P(Swipes, DirectionsAndLengths) {
    const SwipeCase& c = GetParam();
    testkit::TestWorld world;
    GameObject* area = MakeImage("Area", MakeCanvas(), 0, 0, 750, 1334)->gameObject();
    std::vector<std::string> got;
    // Makes one recorder per direction. The length is cut to a whole number, so 51.0 becomes
    // "left:51". The inner parentheses build a std::string first, because two plain character
    // pointers cannot be added.
    auto rec = [&got](const char* dir) { return [&got, dir](float len) { got.push_back(dir + (":" + std::to_string(static_cast<int>(len)))); }; };
    UIInput::AddSwipeLeft(area, &got, rec("left"));
    UIInput::AddSwipeRight(area, &got, rec("right"));
    UIInput::AddSwipeUp(area, &got, rec("up"));
    UIInput::AddSwipeDown(area, &got, rec("down"));
    UIInput::AddSwipeLeft(area, &got, rec("left"));  // bound again: still once
    world.StepFrames(1);
    // The path is only queued here; the callbacks run during RunInput, so got has to be compared
    // after it.
    Input::Drag(c.path, 12);
    world.RunInput();
    EXPECT_EQ(got, c.expected);
}

// The first two cases fix the limit: 500 to 449 is 51 and reports, 500 to 450 is exactly 50 and
// does not. RightThenBackLeft ends 100 left of its start but turns round on the way, and that
// yields nothing. Diagonal moves 100 on both axes and reports both, left before down; a falling y
// counts as down.
INSTANTIATE_TEST_SUITE_P(
    Cases, Swipes,
    ::testing::Values(SwipeCase{"LeftBy51", {{500, 500}, {449, 500}}, {"left:51"}},
                      SwipeCase{"LeftBy50IsNothing", {{500, 500}, {450, 500}}, {}},
                      SwipeCase{"RightThenBackLeft", {{500, 500}, {520, 500}, {400, 500}}, {}},
                      SwipeCase{"Diagonal", {{500, 500}, {400, 400}}, {"left:100", "down:100"}},
                      SwipeCase{"Up", {{300, 300}, {300, 420}}, {"up:120"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct DropCall {
    bool dropped;
    std::string target;
};

// The pointers have no value until Build has filled them, and Build needs a living TestWorld.
struct DragFixture {
    GameObject* canvas;
    GameObject* home;
    GameObject* layer;
    Dragable* item;
    Dropable* upper;
    Dropable* lower;
    std::vector<DropCall> calls;
};

// An item in a row of three under "Home"; two stacked targets at (600, 600), the upper one on top.
void Build(DragFixture& f) {
    f.canvas = MakeCanvas();
    f.home = MakeImage("Home", f.canvas, 0, 0, 400, 400)->gameObject();
    MakeImage("First", f.home, 0, 0, 50, 50);
    // The item covers 100 to 150 on both axes, so a drag from (125, 125) grabs its middle. Made
    // between First and Last, it has sibling index 1, which the put-back test checks.
    f.item = MakeImage("Item", f.home, 100, 100, 50, 50)->gameObject()->AddComponent<Dragable>();
    MakeImage("Last", f.home, 200, 0, 50, 50);
    // Both targets cover 550 to 650, so a release at (600, 600) hits the two of them. Creation
    // order matters: Upper comes later under the same canvas and so lies on top.
    f.lower = MakeImage("Lower", f.canvas, 550, 550, 100, 100)->gameObject()->AddComponent<Dropable>();
    f.upper = MakeImage("Upper", f.canvas, 550, 550, 100, 100)->gameObject()->AddComponent<Dropable>();
    f.layer = MakeImage("DragLayer", f.canvas, 0, 1000, 10, 10)->gameObject();
}

TEST(DragAndDrop, SkipsATargetThatRefusesDropsAndOffersTheNextBelow) {
    testkit::TestWorld world;
    DragFixture f;
    Build(f);
    // Upper is hit first but takes no drops, so the single report must name Lower.
    f.upper->candrop = false;
    f.item->InitData(nullptr, [](Dragable*) { return true; }, [&f](bool dropped, Dragable*, Dropable* t) {
        f.calls.push_back({dropped, t ? t->gameObject()->name() : ""});
        return true;
    }, nullptr);
    world.StepFrames(1);
    Input::Drag({125, 125}, {600, 600}, 10);
    world.RunInput();
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_TRUE(f.calls[0].dropped);
    EXPECT_EQ(f.calls[0].target, "Lower");
}

TEST(DragAndDrop, RefusedDropPutsTheItemBackAndReportsFalse) {
    testkit::TestWorld world;
    DragFixture f;
    Build(f);
    // Read before the drag, because the start callback below changes both the parent and the local
    // position.
    Vector3 startLocal = f.item->transform()->localPosition();
    // The owner lifts the item to a drag layer when it starts; the refusal must undo that.
    f.item->InitData(nullptr, [&f](Dragable* d) {
        d->transform()->SetParent(f.layer->transform(), false);
        d->transform()->SetLocalPosition({7, 7, 0});
        return true;
    }, [&f](bool dropped, Dragable*, Dropable* t) {
        f.calls.push_back({dropped, t ? t->gameObject()->name() : ""});
        return false;
    }, nullptr);
    world.StepFrames(1);
    Input::Drag({125, 125}, {600, 600}, 10);
    world.RunInput();
    // The first call offers the drop on Upper, and the callback refuses it by returning false. The
    // second tells the owner that the item went back, with false and no target. Lower is not
    // offered: a refusal by the callback ends the drop, unlike a target whose candrop is off.
    ASSERT_EQ(f.calls.size(), 2u);
    EXPECT_TRUE(f.calls[0].dropped);
    EXPECT_EQ(f.calls[0].target, "Upper");
    EXPECT_FALSE(f.calls[1].dropped);
    EXPECT_EQ(f.calls[1].target, "");
    EXPECT_EQ(f.item->transform()->parent(), f.home->transform());
    // The parent alone would not prove the return; the item must also stand between First and Last
    // again.
    EXPECT_EQ(f.item->transform()->GetSiblingIndex(), 1u);
    EXPECT_NEAR(f.item->transform()->localPosition().x, startLocal.x, 1e-4);
    EXPECT_NEAR(f.item->transform()->localPosition().y, startLocal.y, 1e-4);
}

TEST(DragAndDrop, RefusedStartMovesNothingAndReportsNothing) {
    testkit::TestWorld world;
    DragFixture f;
    Build(f);
    // The start callback returns false, so even the drop callback must stay silent for the whole
    // path.
    f.item->InitData(nullptr, [](Dragable*) { return false; }, [&f](bool dropped, Dragable*, Dropable*) {
        f.calls.push_back({dropped, ""});
        return true;
    }, nullptr);
    world.StepFrames(1);
    Input::Drag({125, 125}, {600, 600}, 10);
    world.RunInput();
    EXPECT_TRUE(f.calls.empty());
}

TEST(DragAndDrop, PauseMidDragPutsBackOnceAndTheReleaseAddsNothing) {
    testkit::TestWorld world;
    DragFixture f;
    Build(f);
    f.item->InitData(nullptr, [&f](Dragable* d) {
        d->transform()->SetParent(f.layer->transform(), false);
        return true;
    }, [&f](bool dropped, Dragable*, Dropable*) {
        f.calls.push_back({dropped, ""});
        return true;
    }, nullptr);
    world.StepFrames(1);
    // The drag is spread over 20 steps so that it is still under way after the 8 frames that
    // follow, when the pause arrives.
    Input::Drag({125, 125}, {600, 600}, 20);
    world.StepFrames(8);
    world.runtime().SetApplicationPaused(true);
    world.runtime().SetApplicationPaused(false);
    ASSERT_EQ(f.calls.size(), 1u);
    EXPECT_FALSE(f.calls[0].dropped);
    EXPECT_EQ(f.item->transform()->parent(), f.home->transform());
    // Plays the rest of the path with its release. The pause has already ended the drag, so the
    // count must stay at one.
    world.RunInput();
    EXPECT_EQ(f.calls.size(), 1u);
}

// Adds nothing to UIPanel; a type of its own lets OpenPanel and GetPanel find this panel by type.
class SwipePanel : public UIPanel {};

struct SwipeBackCase {
    const char* name;
    float distance;
    bool closed;
};

class SwipeBackDistance : public ::testing::TestWithParam<SwipeBackCase> {};

TEST_P(SwipeBackDistance, ClosesOnlyBeyond350) {
    const SwipeBackCase& c = GetParam();
    testkit::TestWorld world;
    UIPanel* panel = UIMgr::OpenPanel<SwipePanel>(UILevel::Level1, nullptr, false);
    ASSERT_NE(panel, nullptr);
    panel->gameObject()->AddComponent<SwipeBack>()->parentPanel = panel;
    world.StepFrames(2);
    // The distance is the horizontal travel: 100 to 450 is exactly 350 and keeps the panel, 100 to
    // 451 closes it.
    Input::Drag({100, 600}, {100 + c.distance, 600}, 10);
    world.RunInput();
    world.StepFrames(2);
    EXPECT_EQ(UIMgr::GetPanel<SwipePanel>() == nullptr, c.closed);
}

INSTANTIATE_TEST_SUITE_P(Cases, SwipeBackDistance,
                         ::testing::Values(SwipeBackCase{"Exactly350", 350, false}, SwipeBackCase{"Px351", 351, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SwipeBackGuard, AGuideRunningKeepsTheScreen) {
    testkit::TestWorld world;
    UIPanel* panel = UIMgr::OpenPanel<SwipePanel>(UILevel::Level1, nullptr, false);
    ASSERT_NE(panel, nullptr);
    panel->gameObject()->AddComponent<SwipeBack>()->parentPanel = panel;
    Ports::Stand<GuideRunning>(std::make_shared<GuideStand>([] { return true; }));
    world.StepFrames(2);
    // Travels 500, well past the 350 that would close the panel, so only the running guide can
    // keep it open.
    Input::Drag({100, 600}, {600, 600}, 10);
    world.RunInput();
    world.StepFrames(2);
    EXPECT_NE(UIMgr::GetPanel<SwipePanel>(), nullptr);
}

}  // namespace
