/*
 * Drives the controller with simulated touches and checks the order of its events as well as the
 * fields that listeners read. The fixture places one touch area, records event names and drag
 * offsets, and steps the world a frame at a time. Tests place or move fingers, run a frame, then
 * take the recorded names, so each check covers what happened since the last Take.
 */
#include "ui/widgets/FingerController.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/RectTransform.h"
#include "testkit/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Norvane {
namespace {

using Engine::Input;
using Engine::Vector2;

// A controller on a 200 x 200 area from (200, 200) to (400, 400) of the screen, recording its
// events in order.
class FingerControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::GameObject* area = Engine::GameObject::Create("touch");
        auto* rect = area->AddComponent<Engine::RectTransform>();
        // Half of 200 on either side of the centre at 300 gives the edges 200 and 400.
        rect->SetSizeDelta({200, 200});
        rect->SetLocalPosition({300, 300, 0});
        touch = area->AddComponent<FingerController>();
        auto record = [this](const char* name) {
            return [this, name](FingerController* f) {
                events.push_back(name);
                // The offset is copied during the callback, since the controller clears its
                // positions right after the end event.
                offsets.push_back(f->dragOffset());
            };
        };
        touch->onDragStart.AddListener(record("dragStart"));
        touch->onDrag.AddListener(record("drag"));
        touch->onDragEnd.AddListener(record("dragEnd"));
        touch->onDrag2FingerStart.AddListener(record("pinchStart"));
        touch->onDrag2Finger.AddListener(record("pinch"));
        touch->onDrag2FingerEnd.AddListener(record("pinchEnd"));
    }
    void Frame() { world.StepFrames(1); }
    // A lifted finger is still counted in the frame it ends, as the engine reports it.
    void Lift(int finger) {
        // The first frame still counts the finger and its events are dropped; the second sees the
        // lower count, and its events are left for the caller to take.
        Engine::Input::PointerUp(finger);
        Frame();
        Take();
        Frame();
    }
    // Returns the names and empties the list in one step; the offsets are not cleared.
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    // Declared first, so the world exists before SetUp creates objects in it and is destroyed
    // after the recording vectors.
    testkit::TestWorld world;
    FingerController* touch = nullptr;
    std::vector<std::string> events;
    std::vector<Vector2> offsets;
};

TEST_F(FingerControllerTest, ADragStartsWhereTheFingerEntersTheAreaAndKeepsItsSpeedAfterTheEnd) {
    // x 100 lies left of the area's edge at 200.
    Input::PointerDown({100, 300}, 0);
    Frame();
    EXPECT_TRUE(Take().empty()) << "outside the area nothing starts";
    Input::PointerMove({250, 300}, 0);
    Frame();
    EXPECT_EQ(Take(), std::vector<std::string>{"dragStart"});
    EXPECT_EQ(touch->dragStartPosition, (Vector2{250, 300}));
    Input::PointerMove({500, 320}, 0);
    Frame();
    EXPECT_EQ(Take(), std::vector<std::string>{"drag"}) << "a drag may leave the area";
    // 500 - 250 and 320 - 300, measured from where the finger entered and not from where it went
    // down.
    EXPECT_EQ(touch->dragOffset(), (Vector2{250, 20}));
    const Vector2 speed = touch->dragSpeed;
    EXPECT_GT(speed.x, 0);
    Input::PointerUp(0);
    Frame();
    Take();
    // The lifting frame is a last drag step without movement.
    const Vector2 last = touch->dragSpeed;
    Frame();
    EXPECT_EQ(Take(), std::vector<std::string>{"dragEnd"});
    EXPECT_EQ(offsets.back(), (Vector2{250, 20})) << "listeners of the end still see the last positions";
    EXPECT_EQ(touch->dragOffset(), (Vector2{0, 0}));
    EXPECT_EQ(touch->dragSpeed, last) << "the speed of the last drag step is kept";
    EXPECT_EQ(touch->type, FingerControllerType::None);
}

TEST_F(FingerControllerTest, FingerCountChangesSwitchBetweenDragAndPinch) {
    Input::PointerDown({250, 250}, 0);
    Frame();
    Take();
    // A second finger inside: the drag ends and the pinch starts in the same frame.
    Input::PointerDown({350, 250}, 1);
    Frame();
    EXPECT_EQ(Take(), (std::vector<std::string>{"dragEnd", "pinchStart"}));
    EXPECT_FLOAT_EQ(touch->startDistance, 100);
    Input::PointerMove({390, 250}, 1);
    Frame();
    EXPECT_EQ(Take(), std::vector<std::string>{"pinch"});
    // The fingers are now 390 - 250 = 140 apart, against 100 at the start.
    EXPECT_FLOAT_EQ(touch->currentDistance / touch->startDistance, 1.4f);
    // A third finger changes nothing, in whatever state.
    Input::PointerDown({300, 300}, 2);
    Frame();
    Frame();
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(touch->type, FingerControllerType::Drag2Finger);
    EXPECT_EQ(touch->lastTouchCount, 3);
    Lift(2);
    // With two fingers counted again the pinch simply continues, so its step event is discarded
    // here.
    Take();
    // Lifting one finger ends the pinch and starts a drag of the remaining first touch.
    Lift(1);
    EXPECT_EQ(Take(), (std::vector<std::string>{"pinchEnd", "dragStart"}));
    EXPECT_FLOAT_EQ(touch->startDistance, 0);
    EXPECT_EQ(touch->type, FingerControllerType::Drag);
}

TEST_F(FingerControllerTest, APinchWithAFingerOutsideNeverStartsAndTheDragEndsAgainOnEachTry) {
    Input::PointerDown({250, 250}, 0);
    Frame();
    Take();
    Input::PointerDown({600, 250}, 1);
    Frame();
    Frame();
    // The second finger at x 600 is outside, so the pinch start returns before it changes `type`.
    // The state is still Drag in the next frame, and the end is raised once more.
    EXPECT_EQ(Take(), (std::vector<std::string>{"dragEnd", "dragEnd"}));
    EXPECT_EQ(touch->type, FingerControllerType::Drag);
}

TEST_F(FingerControllerTest, ADisabledControllerRaisesNothingAndResumesItsGesture) {
    Input::PointerDown({250, 250}, 0);
    Frame();
    Take();
    touch->SetEnable(false);
    Input::PointerUp(0);
    Frame();
    Frame();
    // More frames than a lifted finger needs to leave the count, so the touches are gone while the
    // controller still holds its drag.
    Frame();
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(touch->type, FingerControllerType::Drag);
    touch->SetEnable(true);
    // The first step after enabling finds no touches with the state at Drag, which ends the drag.
    Frame();
    EXPECT_EQ(Take(), std::vector<std::string>{"dragEnd"});
}

TEST_F(FingerControllerTest, AFrameOfNoDurationKeepsTheLastSpeed) {
    Input::PointerDown({250, 250}, 0);
    Frame();
    Input::PointerMove({260, 250}, 0);
    Frame();
    const Vector2 speed = touch->dragSpeed;
    ASSERT_GT(speed.x, 0);
    Input::PointerMove({300, 250}, 0);
    // The position follows the finger to 300, but the division by the frame time is skipped, so
    // the speed can be compared exactly.
    world.StepFrames(1, 0.0);
    EXPECT_EQ(touch->dragCurrentPosition, (Vector2{300, 250}));
    EXPECT_EQ(touch->dragSpeed, speed);
}

}  // namespace
}  // namespace Norvane
