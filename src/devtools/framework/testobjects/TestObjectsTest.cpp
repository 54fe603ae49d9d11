/*
 * Tests the pooled object, the shooting scene and the rotation maths. The scene tests share a
 * fixture with a camera at z = -10, a gun at z = -5 and a hit rule that stands for a floor at z =
 * 0. They drive the scene by faking input or reporting collisions, step the world, and then read
 * the recorded forces, rays and emissions. Nothing is simulated, so each expected value follows
 * from the setup.
 */
#include "core/util/SafeObjectPool.h"
#include "devtools/DevtoolsFeature.h"
#include "devtools/framework/testobjects/ControlParticlesSpawner.h"
#include "devtools/framework/testobjects/PoolTest.h"
#include "devtools/framework/testobjects/ShooterController.h"
#include "devtools/framework/testobjects/SimpleProjectileSphere.h"
#include "devtools/framework/testobjects/TestParticleSystem.h"
#include "devtools/framework/testobjects/TestPhysics.h"
#include "devtools/framework/testobjects/TestRigidbody.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Norvane {
namespace {

TEST(PoolTestObject, NumbersItsInstancesAndReadsZeroOnceRecycled) {
    testkit::TestWorld world;
    auto& pool = SafeObjectPool<PoolTest>::Instance();
    auto first = pool.Allocate();
    auto second = pool.Allocate();
    // Drops the messages of the first two instances, so the check below can only be met by the
    // third.
    world.ClearLogs();
    auto third = pool.Allocate();
    EXPECT_TRUE(world.LogContains("创建"));
    third->DebugIndex();
    EXPECT_TRUE(world.LogContains("当前3"));
    EXPECT_EQ(PoolTest::Index(), 3);
    EXPECT_TRUE(pool.Recycle(third));
    EXPECT_TRUE(third->IsRecycled());
    world.ClearLogs();
    // Recycling ran OnRecycled, which set the number to 0, while the shared count stays at 3.
    third->DebugIndex();
    EXPECT_TRUE(world.LogContains("当前0"));
    // Taken from the cache again: no new instance is made.
    auto again = pool.Allocate();
    EXPECT_EQ(again, third);
    EXPECT_EQ(PoolTest::Index(), 3);
    // The pool must clear the flag when it hands the object out again.
    EXPECT_FALSE(again->IsRecycled());
}

class ShootingSceneTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        DevtoolsFeature::Install();
        auto* cam = Engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<Engine::Camera>();
        cam->transform()->SetPosition({0, 0, -10});
        // The floor: the plane z = 0.
        TestPhysics::SetHitRule([](const Engine::Ray& ray) -> std::optional<Engine::Vector3> {
            // A ray parallel to the floor never meets it, and the division below would be by zero.
            if (std::fabs(ray.direction.z) < 1e-6f) return std::nullopt;
            // Solves origin.z + d * direction.z = 0: from z = -10 with direction z = 1, d is 10. A
            // negative d means that the floor lies behind the ray.
            const float d = -ray.origin.z / ray.direction.z;
            if (d < 0) return std::nullopt;
            return ray.GetPoint(d);
        });
        shooter = Engine::GameObject::Create("Shooter")->AddComponent<ShooterController>();
        shooter->transform()->SetPosition({0, 0, -5});
        shooter->projectile = Engine::Template::Parse(R"({"name": "Bullet", "tag": "SineBullet", "components": [
            {"type": "TestRigidbody"}, {"type": "SimpleProjectileSphere", "force": 40}]})");
        ASSERT_TRUE(shooter->projectile);
    }
    // Finds the fired copy among the scene roots, or null. One already being destroyed does not
    // count.
    Engine::GameObject* Bullet() {
        Engine::Scene& scene = world.runtime().activeScene();
        for (std::size_t i = 0; i < scene.rootCount(); ++i)
            if (scene.GetRoot(i)->name() == "Bullet(Clone)" && !scene.GetRoot(i)->IsDestroying()) return scene.GetRoot(i);
        return nullptr;
    }
    ShooterController* shooter = nullptr;
};

TEST_F(ShootingSceneTest, AClickFiresAProjectileThatIsPushedOnceAndGoneAfterTwoAndAHalfSeconds) {
    world.StepFrames(1);
    // Three quarters across and half way up: right of the view's centre, so the aim point has a
    // positive x.
    const Engine::Vector2 right{Engine::Screen::width() * 0.75f, Engine::Screen::height() * 0.5f};
    Engine::Input::Tap(right);
    world.StepFrames(1);
    Engine::GameObject* bullet = Bullet();
    ASSERT_TRUE(bullet);
    const double madeAt = Engine::Time::time();
    EXPECT_TRUE(Engine::Vector3::Approximately(bullet->transform()->position(), {0, 0, -5}));
    // The copy was made during an update, so its Start, which does the pushing, runs in this
    // frame.
    world.StepFrames(1);
    auto* body = bullet->GetComponent<TestRigidbody>();
    ASSERT_TRUE(body);
    ASSERT_EQ(body->Forces().size(), 1u);
    // Fired with the gun's rotation in the frame of the click, pushed along its own forward axis.
    const Engine::Vector3 expected = bullet->transform()->rotation() * Engine::Vector3::forward() * 40.0f;
    EXPECT_TRUE(Engine::Vector3::Approximately(body->Forces()[0], expected));

    Engine::Ref<Engine::GameObject> ref(bullet);
    // One frame has already passed since the making. This step brings the age to 2.5 s less one
    // frame, and the next frame reaches the lifetime.
    world.Step(2.5 - 2 * testkit::TestWorld::kFrame);
    EXPECT_TRUE(ref.Get()) << "still flying a frame before 2.5 s";
    world.StepFrames(1);
    EXPECT_FALSE(ref.Get()) << "gone " << Engine::Time::time() - madeAt << " s after it was made";
}

TEST_F(ShootingSceneTest, TheGunTurnsTowardsThePointUnderTheMouseAndKeepsTheLastOne) {
    const Engine::Vector2 right{Engine::Screen::width() * 0.75f, Engine::Screen::height() * 0.5f};
    Engine::Input::Tap(right);
    // A full second lets the blend settle: with frames of 1/60 s each one leaves three quarters of
    // the angle, which after 60 frames is next to nothing.
    world.Step(1);
    const Engine::Vector3 aim = shooter->mouseWorldPosition;
    EXPECT_GT(aim.x, 0.1f);
    EXPECT_NEAR(aim.z, 0.0f, 1e-4);
    const Engine::Vector3 facing = shooter->transform()->rotation() * Engine::Vector3::forward();
    const Engine::Vector3 wanted = (aim - Engine::Vector3{0, 0, -5}).normalized();
    // A dot product of 0.999 allows about 2.6 degrees between the two directions.
    EXPECT_GT(Engine::Vector3::Dot(facing, wanted), 0.999f);
    EXPECT_FALSE(TestPhysics::Rays().empty());

    // A ray that hits nothing leaves the last point.
    TestPhysics::SetHitRule(nullptr);
    // The mouse moves away from the old point, so an unchanged aim shows that a miss keeps it and
    // not that the mouse stood still.
    Engine::Input::PointerDown({10, 10});
    world.StepFrames(3);
    EXPECT_TRUE(Engine::Vector3::Approximately(shooter->mouseWorldPosition, aim));
}

TEST_F(ShootingSceneTest, OnlyABulletThatTouchesTheTargetIsDestroyedAndMakesAnEmission) {
    auto* target = Engine::GameObject::Create("Target")->AddComponent<ControlParticlesSpawner>();
    auto* particles = Engine::GameObject::Create("Sparks")->AddComponent<TestParticleSystem>();
    target->cps = particles;
    struct Case {
        const char* tag;
        bool destroyed;
    };
    // Both cases hit the same target, and the emissions add up across them, so each case compares
    // with the count taken just before it.
    for (const Case& c : {Case{"SineBullet", true}, Case{"Untagged", false}}) {
        auto* other = Engine::GameObject::Create("Other");
        other->SetTag(c.tag);
        other->transform()->SetPosition({3, 2, 1});
        Engine::Ref<Engine::GameObject> ref(other);
        const std::size_t before = particles->Emissions().size();
        // The handler runs inside this call; the frame stepped after it lets the destruction take
        // effect before the handle is read.
        TestPhysics::ReportCollision(target->gameObject(), other);
        world.StepFrames(1);
        EXPECT_EQ(!ref.Get(), c.destroyed) << c.tag;
        EXPECT_EQ(particles->Emissions().size(), before + (c.destroyed ? 1 : 0)) << c.tag;
    }
    ASSERT_EQ(particles->Emissions().size(), 1u);
    // The emission sits where the bullet was, which shows that the particle system was moved
    // before it emitted.
    EXPECT_TRUE(Engine::Vector3::Approximately(particles->Emissions()[0].position, {3, 2, 1}));
    EXPECT_EQ(particles->Emissions()[0].count, 1);
}

// The directions include straight up and down, which need the substitute up axis, and straight
// back, where the matrix trace is negative. Lengths other than 1 check that the input is
// normalised.
TEST(ShooterMath, LookRotationPointsTheForwardAxisAlongTheDirection) {
    for (Engine::Vector3 dir : {Engine::Vector3{0, 0, 1}, Engine::Vector3{1, 0, 0}, Engine::Vector3{0, 0, -1},
                                Engine::Vector3{1, 2, 3}, Engine::Vector3{0, 1, 0}, Engine::Vector3{0, -5, 0}}) {
        const Engine::Vector3 f = ShooterController::LookRotation(dir) * Engine::Vector3::forward();
        EXPECT_GT(Engine::Vector3::Dot(f, dir.normalized()), 0.9999f) << dir.x << "," << dir.y << "," << dir.z;
    }
    const Engine::Quaternion a = Engine::Quaternion::identity();
    const Engine::Quaternion b = Engine::Quaternion::AngleAxis(90, Engine::Vector3::up());
    // Half way through a 90 degree turn is 45 degrees from either end.
    EXPECT_NEAR(Engine::Quaternion::Angle(ShooterController::Slerp(a, b, 0.5f), a), 45.0f, 0.01f);
    // A t of 7 is cut to 1 and so ends exactly at b.
    EXPECT_NEAR(Engine::Quaternion::Angle(ShooterController::Slerp(a, b, 7.0f), b), 0.0f, 0.01f);
}

}  // namespace
}  // namespace Norvane
