/*
 * Builds small prefabs from JSON text, instantiates them and drives the scene effects with fixed
 * frame times, so that turns, sweeps and tweens can be checked against worked-out numbers. Each
 * test reads the component's public state and the engine objects it acts on, such as the
 * transform, the material or the camera's target. Components that work in Awake can be checked
 * right after Make, while those that work in Start or Update need frames first.
 */
#include "bonds/effects/CameraIdle.h"
#include "bonds/effects/CropPicture.h"
#include "bonds/effects/ModelShow.h"
#include "bonds/effects/Shield.h"
#include "bonds/effects/SimpleCameraRotator.h"

#include "engine/ComponentTypes.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/media/PlayableDirector.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "testkit/TempDir.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace Norvane {
namespace {

// The effects are registered by type name because the JSON below names them by that name in
// "type".
class SceneEffectsTest : public testkit::WorldTest {
protected:
    SceneEffectsTest() {
        // AddIfMissing lets the constructor run for each test without registering a type twice.
        Engine::ComponentTypes::AddIfMissing<CameraIdle>(CameraIdle::TypeName);
        Engine::ComponentTypes::AddIfMissing<SimpleCameraRotator>(SimpleCameraRotator::TypeName);
        Engine::ComponentTypes::AddIfMissing<ModelShow>(ModelShow::TypeName);
        Engine::ComponentTypes::AddIfMissing<CropPicture>(CropPicture::TypeName);
        Engine::ComponentTypes::AddIfMissing<Shield>(Shield::TypeName);
    }
    // The file has to be written before Instantiate, which is given the same name without the
    // folder's content root or the ".json" ending.
    Engine::GameObject* Make(const std::string& name, const std::string& json) {
        testkit::WriteFile(std::filesystem::path(world.contentPath()) / ("Prefabs/" + name + ".json"), json);
        return Engine::Instantiate("Prefabs/" + name);
    }
};

// Rest and sweep are counted in frames of 0.1 s, with the default values: 10 degrees a second, 2 s
// of rest and ShineSpeed 5.
TEST_F(SceneEffectsTest, TheShieldSweepsAfterTwoSecondsOfRestAndItsRingsTurnOnTheirOwnAxes) {
    Engine::GameObject* o = Make("shield", R"({"name":"shield","components":[{"type":"Transform"},{"type":"Shield"}],)"
                                           R"("children":[{"name":"ShieldBody","components":[{"type":"Transform"},{"type":"MeshRenderer"}]},)"
                                           R"({"name":"Ring1"},{"name":"Ring2"}]})");
    ASSERT_NE(o, nullptr);
    auto* shield = o->GetComponent<Shield>();
    // A frame of no length runs Start, which finds the material, without adding to curTime or
    // turning the rings.
    world.StepFrames(1, 0.0);
    ASSERT_NE(shield->shieldMat(), nullptr);
    world.StepFrames(19, 0.1);
    EXPECT_FALSE(shield->isShine) << "1.9 s of rest";
    world.StepFrames(1, 0.1);
    // The twentieth frame brings curTime to 2 s and only sets the flag; offsetY first moves in the
    // frame after it.
    EXPECT_TRUE(shield->isShine);
    // 20 frames x 0.1 s x 10 degrees a second make 20 degrees.
    EXPECT_NEAR(o->transform()->Find("Ring1")->localEulerAngles().x, 20.0f, 0.05f);
    EXPECT_NEAR(o->transform()->Find("Ring2")->localEulerAngles().z, 20.0f, 0.05f);
    world.StepFrames(1, 0.1);
    // One step towards -1 by 0.01 of the way.
    EXPECT_NEAR(shield->offsetY, 1 + (-1 - 1) * 0.01f, 1e-5f);
    EXPECT_FLOAT_EQ(shield->shieldMat()->GetFloat(Shield::kOffsetProperty), shield->offsetY);
    // Starts at 1 because the frame stepped above was already the first of the sweep. The limit of
    // 1000 ends the loop if the sweep never does.
    int frames = 1;
    while (shield->isShine && frames < 1000) {
        world.StepFrames(1, 0.1);
        ++frames;
    }
    EXPECT_FALSE(shield->isShine);
    EXPECT_FLOAT_EQ(shield->offsetY, 1.0f);
    EXPECT_FLOAT_EQ(shield->curTime, 0.0f);
    // ln(0.4 / 2) / ln(0.99): the sweep takes 161 frames whatever their length.
    EXPECT_EQ(frames, 161);
}

// Ten frames of 0.1 s at the default -15 degrees a second give -15 degrees, which reads as 345 in
// the range of Euler angles.
TEST_F(SceneEffectsTest, TheRotatorTurnsFifteenDegreesASecondTheWrongWayByDefault) {
    Engine::GameObject* o = Make("rotator", R"({"name":"rotator","components":[{"type":"Transform"},{"type":"SimpleCameraRotator"}]})");
    world.StepFrames(10, 0.1);
    EXPECT_NEAR(o->transform()->localEulerAngles().y, 345.0f, 0.05f);
}

// Both components make their textures in Awake, so the checks follow Make without a frame between.
// ModelShow takes its size from the template, CropPicture has a fixed one.
TEST_F(SceneEffectsTest, PreviewAndCaptureCamerasRenderIntoTheirOwnTextures) {
    Engine::GameObject* show = Make("show", R"({"name":"show","components":[{"type":"Transform"},)"
                                            R"({"type":"ModelShow","modelCamera":"cam","rawImage":"image","rtWidth":256,"rtHeight":512,"rtDepth":24}],)"
                                            R"("children":[{"name":"cam","components":[{"type":"Transform"},{"type":"Camera"}]},)"
                                            R"({"name":"image","components":[{"type":"RectTransform"},{"type":"RawImage"}]}]})");
    auto* preview = show->GetComponent<ModelShow>();
    ASSERT_TRUE(preview->rt);
    EXPECT_EQ(preview->rt->width(), 256);
    EXPECT_EQ(preview->rt->height(), 512);
    Engine::Camera* camera = show->transform()->Find("cam")->gameObject()->GetComponent<Engine::Camera>();
    EXPECT_EQ(camera->targetTexture(), preview->rt);
    // The image holds a name, not the texture itself; here it is "ModelShow_show", from the type
    // and the object.
    EXPECT_EQ(show->transform()->Find("image")->gameObject()->GetComponent<Engine::RawImage>()->texture(), preview->textureName());
    // The frame lets the destruction take place before the second camera is made.
    Engine::Destroy(show);
    world.StepFrames(1);

    Engine::GameObject* crop = Make("crop", R"({"name":"crop","components":[{"type":"Transform"},{"type":"Camera"},{"type":"CropPicture"}]})");
    auto* capture = crop->GetComponent<CropPicture>();
    ASSERT_TRUE(capture->renderTexture && capture->texture2D);
    EXPECT_EQ(capture->renderTexture->width(), 750);
    EXPECT_EQ(capture->texture2D->height(), 1334);
    EXPECT_EQ(crop->GetComponent<Engine::Camera>()->targetTexture(), capture->renderTexture);
    EXPECT_EQ(capture->path, std::filesystem::current_path().string() + "/Pic");
}

// Checks the three ways a breathing tween ends: at StartBreath, at StopBreath and with the object.
TEST_F(SceneEffectsTest, BreathingStopsItsTweensAndNotesTheTimelinePlayer) {
    Engine::GameObject* o = Make("idle", R"({"name":"idle","components":[{"type":"Transform","localPosition":[1,2,3]},{"type":"PlayableDirector"},{"type":"CameraIdle"}]})");
    auto* idle = o->GetComponent<CameraIdle>();
    // No frame has run yet, so this position can only come from Awake.
    EXPECT_EQ(idle->originPosition, (Engine::Vector3{1, 2, 3}));
    float value = 0;
    // Starts a tween of value towards 1 over 10 s under the id the component kills. The slow pace
    // leaves it unfinished throughout the test, so a value that stands still means the tween is
    // gone.
    auto breathing = [&] {
        return Engine::Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 10.0f).SetId(CameraIdle::kTweenId);
    };
    breathing();
    o->transform()->SetPosition({4, 5, 6});
    idle->StartBreath();
    world.StepFrames(3, 0.1);
    EXPECT_FLOAT_EQ(value, 0.0f) << "the breathing tween was killed";
    EXPECT_FLOAT_EQ(idle->Time, 3.0f);
    EXPECT_EQ(idle->originPosition, (Engine::Vector3{4, 5, 6}));
    EXPECT_TRUE(idle->lastEnabled);

    o->GetComponent<Engine::PlayableDirector>()->SetEnabled(false);
    // This tween is reachable both by its id and through the handle, as StopBreath uses both.
    idle->tweener = breathing();
    idle->StopBreath();
    world.StepFrames(3, 0.1);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FALSE(idle->lastEnabled);
    EXPECT_FALSE(idle->tweener.has_value());

    breathing();
    Engine::Destroy(o);
    world.StepFrames(1, 0.1);  // the tween's last frame, then the object goes
    // Compared with itself later rather than with 0, since the tween may have moved the value in
    // the frame before.
    const float last = value;
    world.StepFrames(3, 0.1);
    EXPECT_FLOAT_EQ(value, last) << "destroyed: its tweens are gone";
}

}  // namespace
}  // namespace Norvane
