/*
 * Drives the drag area with made-up pointer events and stepped frames, then reads back the
 * picture's x, the inertia and the camera. The tests cover the range, the fading flick, the
 * alternating zoom with its recovery, and centring. Frame steps matter throughout, because the
 * range and the inertia change only in Update, and the tweens need more than their one second to
 * finish.
 */
#include "navigation/BackgroundDragUI.h"

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

// Supplies one orthographic camera and one picture carrying the component, with helpers for
// sizing, swiping and placing targets.
class BackgroundDragUITest : public testkit::WorldTest {
protected:
    void SetUp() override {
        Engine::GameObject* cam = Engine::GameObject::Create("Camera");
        camera = cam->AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5);
        cam->transform()->SetPosition({0, 0, -10});
        Engine::GameObject* picture = Engine::GameObject::Create("Picture");
        picture->AddComponent<Engine::RectTransform>();
        drag = picture->AddComponent<BackgroundDragUI>();
        // Handing the camera over keeps the tests independent of the scene's main camera lookup.
        drag->SetMainCamera(camera);
        world.StepFrames(1);
    }
    // The step is needed because rangeX follows imageSize only in Update.
    void Width(float width) {
        drag->imageSize = {width, 1334};
        world.StepFrames(1);
    }
    // One finger gesture: a begin, drag events of `deltas`, an end whose last delta is `last`.
    void Swipe(std::vector<float> deltas, float last) {
        Engine::PointerEventData e;
        drag->OnBeginDrag(e);
        for (float d : deltas) {
            // The vertical delta of 3 is there to be ignored: only delta.x reaches the picture.
            e.delta = {d, 3};
            drag->OnDrag(e);
        }
        e.delta = {last, 0};
        drag->OnEndDrag(e);
    }
    float X() const { return drag->rt()->anchoredPosition().x; }
    Engine::Transform* Target(Engine::Vector3 at) {
        Engine::Transform* t = Engine::GameObject::Create("target")->transform();
        t->SetPosition(at);
        return t;
    }

    Engine::Camera* camera = nullptr;
    BackgroundDragUI* drag = nullptr;
};

TEST_F(BackgroundDragUITest, TheRangeFollowsThePictureWidth) {
    struct Case {
        float width, drag, expectedRange, expectedX;
    };
    // The widths cover a range of zero, a negative one where nothing moves, and a positive one hit
    // at both edges: 500 stops at 375 and -900 at -375.
    for (const Case& c : {Case{750, 200, 0, 0}, Case{700, 200, -25, 0}, Case{1500, 500, 375, 375}, Case{1500, -900, 375, -375}}) {
        SCOPED_TRACE(c.width);
        // Starting at y 40 makes the reset to 0 visible. A picture narrower than the screen keeps
        // its 40, since the move returns before writing a position.
        drag->rt()->SetAnchoredPosition({0, 40});
        Width(c.width);
        EXPECT_FLOAT_EQ(drag->rangeX, c.expectedRange);
        Swipe({c.drag}, c.drag > 0 ? 30.0f : -30.0f);  // the flick carries on against the edge
        world.StepFrames(30);
        EXPECT_FLOAT_EQ(X(), c.expectedX);
        if (c.expectedRange > 0) {
            EXPECT_FLOAT_EQ(drag->rt()->anchoredPosition().y, 0) << "y is forced to 0";
        }
        // The cases share one component, so inertia left from this one would move the picture in
        // the next.
        drag->dragIneria = 0;
    }
}

TEST_F(BackgroundDragUITest, AFlickCarriesOnAndDecays) {
    Width(1500);
    // 0.005 lies under the floor of 0.01, so Update drops it before making any move.
    Swipe({}, 0.005f);
    EXPECT_FLOAT_EQ(drag->dragIneria, 0.005f);
    world.StepFrames(1);
    EXPECT_EQ(drag->dragIneria, 0.0f);
    EXPECT_FLOAT_EQ(X(), 0);

    Swipe({}, 20);
    const double dt = 1.0 / 60.0;
    world.StepFrames(1, dt);
    // The frame moves by the whole 20 first and fades afterwards, to about 17.33; the second frame
    // therefore ends near 37.33.
    EXPECT_FLOAT_EQ(X(), 20);
    EXPECT_NEAR(drag->dragIneria, 20 * (1 - 8 * dt), 1e-4);
    world.StepFrames(1, dt);
    EXPECT_NEAR(X(), 20 + 20 * (1 - 8 * dt), 1e-3);
    // Fading by 8/60 a frame takes 20 below 0.01 in under 60 frames. The whole travel stays near
    // 150, so the edge at 375 plays no part.
    world.StepFrames(200, dt);
    EXPECT_EQ(drag->dragIneria, 0.0f);
    // A frame longer than 1/8 s stops the inertia at once (the lerp factor is clamped).
    Swipe({}, 20);
    world.StepFrames(1, 0.2);
    EXPECT_EQ(drag->dragIneria, 0.0f);
}

TEST_F(BackgroundDragUITest, ZoomsAlternateAndRecoveryStartsOver) {
    Width(1500);
    int done = 0;
    // Size 5 is half the view's height, so y 5 is its top edge; the rise is (1.0 - 0.5) * 5 = 2.5,
    // exactly the limit.
    Engine::Transform* high = Target({3, 5, 0});  // viewport y 1.0 from the camera at 0
    drag->ZoomToTargetArea(high, [&] { ++done; });
    // Slightly longer than the tween duration of 1, so the callback has run.
    world.Step(1.1);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(drag->zoomed());
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 2.5f);
    EXPECT_FLOAT_EQ(camera->transform()->position().x, 3);
    EXPECT_FLOAT_EQ(camera->transform()->position().y, 2.5f) << "raised by at most default - min";
    EXPECT_FLOAT_EQ(drag->cameraOldPos.z, -10);
    // Paused while zoomed in.
    Swipe({100}, 0);
    EXPECT_FLOAT_EQ(X(), 0);

    // Null is accepted because the count is odd and this call zooms out.
    drag->ZoomToTargetArea(nullptr, [&] { ++done; });
    world.Step(1.1);
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(drag->zoomed());
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 5);
    EXPECT_FLOAT_EQ(camera->transform()->position().y, 0);
    Swipe({100}, 0);
    EXPECT_FLOAT_EQ(X(), 100);

    drag->ZoomToTargetArea(Target({-2, 0, 0}), [&] { ++done; });
    world.Step(1.1);
    EXPECT_TRUE(drag->zoomed());
    drag->RecoveryCameraArea([&] { ++done; });
    world.Step(1.1);
    // Three zooms and one recovery, each calling back once.
    EXPECT_EQ(done, 4);
    EXPECT_EQ(drag->state, 0);
    EXPECT_FLOAT_EQ(camera->transform()->position().x, 0);
    drag->ZoomToTargetArea(high, [&] { ++done; });
    world.Step(1.1);
    EXPECT_TRUE(drag->zoomed()) << "the next zoom after a recovery zooms in";
}

TEST_F(BackgroundDragUITest, CentringMovesWithinTheRangeWithoutOndrag) {
    Width(1500);
    int moves = 0, done = 0;
    drag->ondrag = [&](Engine::Camera*, Engine::RectTransform*) { ++moves; };
    // A child of the picture, so its local x is its offset within the picture; -600 would need x
    // 600 and is stopped at the edge.
    Engine::Transform* far = Engine::GameObject::Create("far", drag->gameObject())->transform();
    far->SetLocalPosition({-600, 0, 0});
    drag->LocatedPosition(far, [&] { ++done; });
    EXPECT_TRUE(drag->_PauseDrag);
    world.Step(1.1);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(X(), 375);
    EXPECT_EQ(moves, 0);
    EXPECT_FALSE(drag->_PauseDrag);
}

}  // namespace
}  // namespace Norvane
