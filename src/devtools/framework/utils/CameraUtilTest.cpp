/*
 * Checks one capture from start to end: the size and format of the texture, its blank content, the
 * camera's restored target, and the two refusals.
 */
#include "devtools/framework/utils/CameraUtil.h"

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

class CameraUtilTest : public testkit::WorldTest {};

TEST_F(CameraUtilTest, ABlankTextureOfTheWholePixelsAskedFor) {
    auto* camera = Engine::GameObject::Create("cam")->AddComponent<Engine::Camera>();
    auto own = std::make_shared<Engine::RenderTexture>(64, 64, 16);
    camera->SetTargetTexture(own);

    // The fractions are cut off, not rounded: 100.9 becomes 100 and 50.2 becomes 50.
    auto texture = CameraUtil::CaptureCamera(camera, Engine::Rect{10, 20, 100.9f, 50.2f});
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 100);
    EXPECT_EQ(texture->height(), 50);
    EXPECT_EQ(texture->format(), Engine::TextureFormat::RGB24);
    EXPECT_EQ(texture->mipmapCount(), 1);
    EXPECT_EQ(texture->GetPixel32(0, 0), (Engine::Color32{0, 0, 0, 255}));
    EXPECT_EQ(texture->applyCount(), 1);
    EXPECT_EQ(camera->targetTexture(), own) << "the camera keeps its own target";

    EXPECT_EQ(CameraUtil::CaptureCamera(nullptr, Engine::Rect{0, 0, 10, 10}), nullptr);
    // A negative width becomes -1, which the texture refuses, so the caller gets a texture object
    // without pixels rather than null.
    auto none = CameraUtil::CaptureCamera(camera, Engine::Rect{0, 0, -5, 10});
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->hasPixels());
}

}  // namespace
}  // namespace Norvane
