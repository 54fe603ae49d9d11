/*
 * Moves a trigger box on and off a name plate and follows the plate's "_Open" value as frames are
 * stepped. SetUp builds a closed plate with the trigger 20 units away, and CameraAt moves the
 * trigger and steps the one frame in which the physics notices it. The tests cover opening,
 * closing and turning back, the end of the tweens on destruction, and plates that lack a renderer
 * or a collider.
 */
#include "bonds/figures/ModelNameView.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/render/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

class ModelNameViewTest : public testkit::WorldTest {
protected:
    // A closed plate at the origin and, far off, a trigger box like the shelf camera's.
    void SetUp() override {
        plate = Engine::GameObject::Create("plate");
        // The collider and the renderer are added before the view, because the view takes both
        // when it wakes.
        plate->AddComponent<Engine::Collider>()->SetSize({2, 0.5f, 0.2f});
        renderer = plate->AddComponent<Engine::MeshRenderer>();
        renderer->material()->SetFloat("_Open", 1);
        view = plate->AddComponent<ModelNameView>();
        camera = Engine::GameObject::Create("camera");
        camera->transform()->SetPosition({20, 0, 0});
        camera->AddComponent<Engine::Collider>()->SetIsTrigger(true);
        world.StepFrames(1);
    }
    float Open() const { return renderer->material()->GetFloat("_Open"); }
    // Moves the trigger onto the plate or away; the next frame's physics step sees it.
    void CameraAt(float x) {
        camera->transform()->SetPosition({x, 0, 0});
        world.StepFrames(1);
    }
    Engine::GameObject* plate = nullptr;
    Engine::GameObject* camera = nullptr;
    Engine::MeshRenderer* renderer = nullptr;
    ModelNameView* view = nullptr;
};

TEST_F(ModelNameViewTest, APlateOpensWhileTheTriggerIsOnItAndClosesWhenItLeaves) {
    EXPECT_EQ(view->renderer.Get(), renderer) << "taken when the plate wakes";
    // The plate is 2 wide and centred on 0, so it reaches to 1 and a trigger at 0.5 lies on it.
    CameraAt(0.5f);
    EXPECT_TRUE(Engine::Tweens::IsTweening(view->tweenId()));
    // Half of the 0.25 seconds, so the value must lie strictly between the ends.
    world.Step(0.125);
    EXPECT_GT(Open(), 0.0f);
    EXPECT_LT(Open(), 1.0f);
    world.Step(0.125);
    EXPECT_FLOAT_EQ(Open(), 0.0f) << "open a quarter second after the trigger came";
    EXPECT_FALSE(Engine::Tweens::IsTweening(view->tweenId()));

    world.Step(1);
    EXPECT_FLOAT_EQ(Open(), 0.0f) << "stays open while the trigger stays";
    CameraAt(20);
    world.Step(0.25);
    EXPECT_FLOAT_EQ(Open(), 1.0f);

    // Turned back half-way, it closes from where it stands.
    CameraAt(0);
    world.Step(0.125);
    const float halfOpen = Open();
    CameraAt(20);
    world.StepFrames(1);
    // The tolerance leaves room for the little that the plate closes in these frames. A tween
    // begun at 0 or 1 would be much further off.
    EXPECT_NEAR(Open(), halfOpen, 0.1f) << "no jump back to a closed or open end";
    world.Step(0.25);
    EXPECT_FLOAT_EQ(Open(), 1.0f);
}

TEST_F(ModelNameViewTest, DestroyingThePlateKillsItsTweens) {
    CameraAt(0);
    world.Step(0.1);
    // The id is kept as a string because the view cannot be asked once it is destroyed.
    const std::string id = view->tweenId();
    ASSERT_TRUE(Engine::Tweens::IsTweening(id));
    // The view alone first: the object is still there, so only the view's own kill stops it.
    Engine::Destroy(view);
    world.StepFrames(1);
    EXPECT_FALSE(Engine::Tweens::IsTweening(id));
    const float stopped = Open();
    world.Step(0.5);
    EXPECT_FLOAT_EQ(Open(), stopped);
    CameraAt(20);
    // The first plate's collider is still there, so the trigger really leaves it; a listener left
    // behind would start a tween.
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0) << "nobody listens any more";

    auto* other = Engine::GameObject::Create("other");
    other->AddComponent<Engine::Collider>();
    other->AddComponent<Engine::MeshRenderer>();
    auto* otherView = other->AddComponent<ModelNameView>();
    CameraAt(0);
    const std::string otherId = otherView->tweenId();
    ASSERT_TRUE(Engine::Tweens::IsTweening(otherId));
    // Here the whole object goes, and the view's tweens must end with it.
    Engine::Destroy(other);
    world.StepFrames(2);
    EXPECT_FALSE(Engine::Tweens::IsTweening(otherId));
}

TEST_F(ModelNameViewTest, APlateWithoutARendererDoesNothing) {
    auto* bare = Engine::GameObject::Create("bare");
    bare->AddComponent<Engine::Collider>();
    auto* bareView = bare->AddComponent<ModelNameView>();
    Engine::GameObject::Create("no collider")->AddComponent<ModelNameView>();  // hears nothing
    // Without the fixture's own plate, any tween counted below could only come from the bare ones.
    Engine::Destroy(plate);
    world.StepFrames(1);
    EXPECT_EQ(bareView->renderer.Get(), nullptr);
    CameraAt(0);
    world.Step(0.3);
    CameraAt(20);
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);
    EXPECT_FALSE(Engine::Tweens::IsTweening(bareView->tweenId()));
}

}  // namespace
}  // namespace Norvane
