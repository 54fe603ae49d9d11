#include "engine/render/Physics.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class PhysicsTest : public testkit::WorldTest {
protected:
    Collider* Box(const char* name, Vector3 position, Vector3 size, Vector3 euler = {}, Vector3 scale = {1, 1, 1}) {
        auto* object = GameObject::Create(name);
        object->transform()->SetPosition(position);
        object->transform()->SetLocalEulerAngles(euler);
        object->transform()->SetLocalScale(scale);
        auto* c = object->AddComponent<Collider>();
        c->SetSize(size);
        return c;
    }
};

}  // namespace

TEST_F(PhysicsTest, RaysMeetTurnedAndScaledBoxesNearestFirst) {
    Box("far", {0, 0, 10}, {2, 2, 2});
    Box("near", {0, 0, 5}, {1, 1, 1}, {0, 0, 0}, {2, 2, 2});  // 2 wide after scaling
    Box("turned", {3, 0, 5}, {4, 0.2f, 0.2f}, {0, 90, 0});      // a long bar turned along z
    const Ray forward{{0, 0, 0}, {0, 0, 1}};
    std::vector<RaycastHit> hits = Physics::RaycastAll(forward);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject()->name(), "near");
    EXPECT_NEAR(hits[0].distance, 4.0f, 1e-4f);
    EXPECT_EQ(hits[1].gameObject()->name(), "far");
    EXPECT_NEAR(hits[1].point.z, 9.0f, 1e-4f);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({{3, 0, 0}, {0, 0, 1}}, hit));
    EXPECT_EQ(hit.gameObject()->name(), "turned");
    EXPECT_NEAR(hit.distance, 3.0f, 1e-4f) << "the bar reaches 2 units either side of z 5 once turned";
    EXPECT_FALSE(Physics::Raycast({{3, 0, 0}, {0, 0, -1}}, hit)) << "nothing behind the origin";
    EXPECT_FALSE(Physics::Raycast(forward, hit, 3.5f)) << "beyond the maximum distance";
    ASSERT_TRUE(Physics::Raycast({{0, 0, 5}, {0, 1, 0}}, hit));
    EXPECT_FLOAT_EQ(hit.distance, 0.0f) << "a ray from inside a box meets it at once";
}

TEST_F(PhysicsTest, DisabledAndInactiveCollidersAndGoneOnesAreNotMet) {
    Collider* a = Box("a", {0, 0, 5}, {1, 1, 1});
    Collider* b = Box("b", {0, 0, 8}, {1, 1, 1});
    Collider* c = Box("c", {0, 0, 11}, {1, 1, 1});
    const Ray forward{{0, 0, 0}, {0, 0, 1}};
    a->SetEnabled(false);
    b->gameObject()->SetActive(false);
    Destroy(c->gameObject());
    world.StepFrames(1);
    EXPECT_TRUE(Physics::RaycastAll(forward).empty());
    a->SetEnabled(true);
    std::vector<RaycastHit> hits = Physics::RaycastAll(forward);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject()->name(), "a");
}
