/*
 * Checks tapping on scene boxes from both ends: from a screen point to the objects hit, and from a
 * collider back to its screen point. The tests share a camera setup in which one world unit is one
 * pixel, so expected points follow by adding the world position to (375, 667). Hits are read
 * through the EventSystem, which puts canvas graphics and scene casters into one ranked list.
 */
#include "engine/render/PhysicsRaycaster.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiTestFixture.h"
#include "testkit/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// A 750x1334 screen seen by orthographic cameras whose world units are screen pixels: the screen
// centre (375, 667) looks at the world origin. Each test makes its own world first.
Camera* MakeCamera(const char* name, float depth = 0) {
    Screen::SetResolution(750, 1334);
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition({0, 0, -10});
    auto* camera = go->AddComponent<Camera>();
    // The orthographic size is half the view's height: 1334 / 2 = 667, which makes a world unit
    // one pixel.
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(667);
    camera->SetDepth(depth);
    go->AddComponent<PhysicsRaycaster>();
    return camera;
}

Collider* Box(const char* name, Vector3 position, Vector3 size) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    auto* c = go->AddComponent<Collider>();
    c->SetSize(size);
    return c;
}

using Names = std::vector<std::string>;

// Keeps the order of the ray cast, so comparing lists checks ranking as well as membership.
Names NamesAt(Vector2 point) {
    Names names;
    for (const RaycastResult& hit : EventSystem::RaycastAll(point)) names.push_back(hit.gameObject->name());
    return names;
}

TEST(PhysicsRaycaster, ATapOnASceneObjectClicksItsButtonUnlessACanvasGraphicLiesOverIt) {
    testkit::TestWorld world;
    MakeCamera("Camera");
    Collider* diary = Box("Diary", {100, 0, 0}, {120, 120, 1});
    int clicks = 0;
    diary->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });

    Vector2 point;
    ASSERT_TRUE(PhysicsRaycaster::ScreenPointOf(*diary, point));
    EXPECT_FLOAT_EQ(point.x, 475);
    EXPECT_FLOAT_EQ(point.y, 667);
    world.Tap(point);
    EXPECT_EQ(clicks, 1);
    // The box is 120 wide around x 475, so it covers 415 to 535; x 545 falls outside.
    world.Tap({point.x + 70, point.y});  // beside the box
    EXPECT_EQ(clicks, 1);

    // A screen over the scene takes the tap; a picture that is no hit target lets it through.
    GameObject* canvas = uitest::MakeCanvas("Screen");
    // The panel covers the tapped point, so both objects are listed but only the first one takes
    // the tap.
    Image* picture = uitest::MakeImage("Panel", canvas, 400, 600, 150, 150);
    EXPECT_EQ(NamesAt(point), (Names{"Panel", "Diary"}));
    world.Tap(point);
    EXPECT_EQ(clicks, 1);
    picture->SetRaycastTarget(false);
    world.Tap(point);
    EXPECT_EQ(clicks, 2);
}

TEST(PhysicsRaycaster, SceneHitsComeFromCastingCamerasOnTopFirstAndNearestFirst) {
    struct Case {
        const char* name;
        void (*setUp)(Camera* camera);
        std::vector<std::string> hits;
    };
    // The camera stands at z -10, so a far plane of 12 ends at z 2: the front of Near at -0.5 is
    // within it, that of Far at 19.5 is not. Clearing bit 3 of the mask drops Near alone.
    const Case cases[] = {
        {"a casting camera meets the solid boxes nearest first", [](Camera*) {}, {"Near", "Far"}},
        {"a camera without a caster meets nothing",
         [](Camera* c) { c->gameObject()->GetComponent<PhysicsRaycaster>()->SetEnabled(false); }, {}},
        {"a disabled camera meets nothing", [](Camera* c) { c->SetEnabled(false); }, {}},
        {"a camera drawing into a texture meets nothing",
         [](Camera* c) { c->SetTargetTexture(std::make_shared<RenderTexture>(64, 64, 0)); }, {}},
        {"a layer the camera does not draw is not met", [](Camera* c) { c->SetCullingMask(~(1 << 3)); }, {"Far"}},
        {"beyond the far clip plane nothing is met", [](Camera* c) { c->SetFarClipPlane(12); }, {"Near"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::TestWorld world;
        Camera* camera = MakeCamera("Camera");
        Box("Far", {0, 0, 20}, {100, 100, 1});
        Box("Near", {0, 0, 0}, {100, 100, 1})->gameObject()->SetLayer(3);
        // Stands between the camera and Near, yet appears in no expected list because the scene
        // cast ignores triggers.
        Box("Trigger", {0, 0, -5}, {100, 100, 1})->SetIsTrigger(true);
        // Runs after the boxes exist, so each case changes just one thing in a finished scene.
        c.setUp(camera);
        EXPECT_EQ(NamesAt({375, 667}), c.hits);
    }

    // Two casting cameras: the one drawn last (higher depth) ranks first, whatever is nearer.
    testkit::TestWorld world;
    // The masks split the boxes: Low skips layer 4 and High draws nothing else. High's hit is
    // about 39.5 away and Low's 9.5, so sorting by distance alone would reverse the expected
    // order.
    MakeCamera("Low", 0)->SetCullingMask(~(1 << 4));
    Camera* high = MakeCamera("High", 1);
    high->SetCullingMask(1 << 4);
    Box("Seen by both", {0, 0, 0}, {100, 100, 1});
    Box("Behind, seen by the top camera", {0, 0, 30}, {100, 100, 1})->gameObject()->SetLayer(4);
    EXPECT_EQ(NamesAt({375, 667}), (Names{"Behind, seen by the top camera", "Seen by both"}));
}

TEST(PhysicsRaycaster, AColliderHasNoScreenPointWhenNoCastingCameraShowsIt) {
    testkit::TestWorld world;
    Camera* camera = MakeCamera("Camera");
    Collider* behind = Box("Behind", {0, 0, -20}, {10, 10, 10});
    // Lands at x 375 + 500 = 875.
    Collider* aside = Box("Aside", {500, 0, 0}, {10, 10, 10});
    // Lands at 375 - 300 = 75 and 667 + 600 = 1267, inside the screen.
    Collider* shown = Box("Shown", {-300, 600, 0}, {10, 10, 10});
    Vector2 point;
    EXPECT_FALSE(PhysicsRaycaster::ScreenPointOf(*behind, point));
    EXPECT_FALSE(PhysicsRaycaster::ScreenPointOf(*aside, point)) << "right of the 750-pixel screen";
    ASSERT_TRUE(PhysicsRaycaster::ScreenPointOf(*shown, point));
    EXPECT_FLOAT_EQ(point.x, 75);
    EXPECT_FLOAT_EQ(point.y, 1267);
    // The camera itself stays enabled; without its caster it no longer counts.
    camera->gameObject()->GetComponent<PhysicsRaycaster>()->SetEnabled(false);
    EXPECT_FALSE(PhysicsRaycaster::ScreenPointOf(*shown, point));
}

}  // namespace
