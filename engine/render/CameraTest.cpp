/*
 * Checks the projections against points worked out by hand, then in both directions with turned
 * cameras, and after that the choice of cameras and layers. The pixel numbers depend on a screen
 * of 1080 by 1920, which is the target of each camera without a texture. The cameras come from one
 * helper and start in perspective mode, so a test selects orthographic itself.
 */
#include "engine/render/Camera.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/render/RenderTexture.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace Engine;

namespace {

class CameraTest : public testkit::WorldTest {
protected:
    // The camera is added after the object is placed; the angles are in degrees and default to no
    // rotation.
    Camera* MakeCamera(const std::string& name, Vector3 position, Vector3 euler = {}) {
        auto* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        go->transform()->SetLocalEulerAngles(euler);
        return go->AddComponent<Camera>();
    }
};

void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

}  // namespace

TEST_F(CameraTest, ProjectsKnownPointsOntoTheScreen) {
    // 1080 x 1920 screen: aspect 0.5625.
    Camera* ortho = MakeCamera("ortho", {0, 0, -10});
    ortho->SetOrthographic(true);
    ortho->SetOrthographicSize(5);
    // The camera stands at z -10, so the origin is 10 in front of it and in the middle of the
    // view.
    ExpectNear(ortho->WorldToScreenPoint({0, 0, 0}), {540, 960, 10});
    // The half extents are 2.8125 by 5, so this point is the top right corner, at depth 3 + 10 =
    // 13.
    ExpectNear(ortho->WorldToScreenPoint({5 * 0.5625f, 5, 3}), {1080, 1920, 13});
    // Vertically -2.5 / 5 * 0.5 + 0.5 = 0.25, and 0.25 * 1920 = 480.
    ExpectNear(ortho->WorldToScreenPoint({-5 * 0.5625f, -2.5f, 0}), {0, 480, 10});

    // Perspective with a 90 degree field: at distance d the view is 2d high.
    Camera* persp = MakeCamera("persp", {0, 0, -10});
    persp->SetFieldOfView(90);
    ExpectNear(persp->WorldToScreenPoint({0, 10, 0}), {540, 1920, 10});
    // At distance 20 the half height is 20, so y is 10 / 20 * 0.5 + 0.5 = 0.75 of 1920, or 1440.
    ExpectNear(persp->WorldToScreenPoint({0, 10, 10}), {540, 1440, 20});  // further away: nearer the centre
    ExpectNear(persp->WorldToViewportPoint({-10 * 0.5625f, -10, 0}), {0, 0, 10});

    // Turned half round about y, the camera looks back along -z: world +x is on screen left.
    Camera* back = MakeCamera("back", {0, 0, 10}, {0, 180, 0});
    back->SetFieldOfView(90);
    Vector3 p = back->WorldToScreenPoint({1, 0, 0});
    EXPECT_LT(p.x, 540);
    EXPECT_NEAR(p.z, 10, 1e-3f);

    // A target texture sets the pixel size; the viewport rectangle takes a part of it.
    auto target = std::make_shared<RenderTexture>(200, 100, 24);
    ortho->SetTargetTexture(target);
    ortho->SetRect({0.5f, 0, 0.5f, 1});
    EXPECT_EQ(ortho->pixelWidth(), 100);
    EXPECT_EQ(ortho->pixelHeight(), 100);
    // The right half of the 200 pixel target covers x 100 to 200, so its centre is 150.
    ExpectNear(ortho->WorldToScreenPoint({0, 0, 0}), {150, 50, 10});
}

TEST_F(CameraTest, ScreenAndWorldRoundTrip) {
    struct Case {
        const char* name;
        bool orthographic;
        Vector3 position, euler;
    };
    const std::vector<Case> cases = {
        {"orthographic, straight", true, {0, 0, -10}, {}},
        {"orthographic, turned", true, {3, -2, 5}, {20, 45, 10}},
        {"perspective, straight", false, {0, 0, -10}, {}},
        {"perspective, turned", false, {-4, 7, 2}, {35, -120, 5}},
    };
    const std::vector<Vector3> screenPoints = {{0, 0, 1}, {540, 960, 10}, {1080, 1920, 3.5f}, {17, 1500, 250}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Camera* cam = MakeCamera(c.name, c.position, c.euler);
        cam->SetOrthographic(c.orthographic);
        // Size and field of view are both set for each case; the projection reads only the one for
        // its mode.
        cam->SetOrthographicSize(6);
        cam->SetFieldOfView(50);
        for (Vector3 s : screenPoints) {
            Vector3 world = cam->ScreenToWorldPoint(s);
            // The tolerance is in pixels here, wider than for world units because the float error
            // grows through both conversions.
            ExpectNear(cam->WorldToScreenPoint(world), s, 2e-2f);
            Vector3 viewport = cam->ScreenToViewportPoint(s);
            ExpectNear(cam->ViewportToWorldPoint(viewport), world, 2e-3f);
            // The ray through the point passes through its world position.
            Ray ray = cam->ScreenPointToRay(s);
            EXPECT_NEAR(ray.direction.magnitude(), 1, 1e-4f);
            Vector3 toPoint = world - ray.origin;
            // The direction has unit length, so the dot product is the distance along the ray to
            // the point nearest the target. If the ray missed, that point would differ from the
            // world position.
            float along = Vector3::Dot(toPoint, ray.direction);
            ExpectNear(ray.GetPoint(along), world, 2e-2f);
        }
    }
}

TEST_F(CameraTest, MainCameraIsTheEnabledOneTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* ui = MakeCamera("ui", {});
    // This camera is enabled first but has the greater depth, so the order expected below can only
    // come from sorting.
    ui->SetDepth(5);
    EXPECT_EQ(Camera::main(), nullptr) << "an untagged camera is not the main one";
    Camera* scene = MakeCamera("scene", {});
    scene->gameObject()->SetTag("MainCamera");
    scene->SetDepth(-1);
    EXPECT_EQ(Camera::main(), scene);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{scene, ui})) << "by depth";

    scene->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    scene->SetEnabled(true);
    ui->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{scene}));

    // The other camera is still inactive, so the list is empty once this one is gone.
    Destroy(scene->gameObject());
    world.StepFrames(1);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_TRUE(Camera::allCameras().empty());
}

TEST_F(CameraTest, CullingMaskSelectsLayers) {
    Camera* cam = MakeCamera("cam", {});
    EXPECT_TRUE(cam->DrawsLayer(0));
    // The default mask of -1 has all 32 bits set, and 31 is the highest layer.
    EXPECT_TRUE(cam->DrawsLayer(31));
    cam->SetCullingMask(1 << 8);
    EXPECT_TRUE(cam->DrawsLayer(8));
    EXPECT_FALSE(cam->DrawsLayer(0));
    // Shifting by 32 or by a negative count is undefined, so DrawsLayer must reject both before it
    // shifts.
    EXPECT_FALSE(cam->DrawsLayer(32));
    EXPECT_FALSE(cam->DrawsLayer(-1));
}
