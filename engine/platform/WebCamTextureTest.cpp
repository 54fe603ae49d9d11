/*
 * Runs the camera settings and the flat-colour picture through one scenario: a request under the
 * default refusal, a request after permission is granted, then playing an unlisted and a listed
 * device. The last part depends on the device list set midway.
 */
#include "engine/platform/WebCamTexture.h"

#include "testkit/TestWorld.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(WebCamTexture, AuthorisationIsASettingAnsweredNextFrameAndOnlyListedCamerasPlay) {
    testkit::TestWorld world;
    EXPECT_TRUE(WebCam::devices().empty()) << "no camera unless set";
    int answers = 0;
    // Starts true, so the false expected below must have been written by the answer.
    bool granted = true;
    WebCam::RequestUserAuthorization([&](bool g) { ++answers, granted = g; });
    EXPECT_EQ(answers, 0);
    world.StepFrames(2);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(granted);

    WebCam::SetDevices({{"back", false}, {"front", true}});
    WebCam::SetAuthorized(true);
    WebCam::RequestUserAuthorization([&](bool g) { ++answers, granted = g; });
    world.StepFrames(2);
    EXPECT_TRUE(granted);

    WebCamTexture unknown("side", 8, 4);
    unknown.Play();
    EXPECT_FALSE(unknown.isPlaying());
    WebCamTexture front("front", 8, 4);
    front.color = {10, 20, 30, 255};
    front.Play();
    ASSERT_TRUE(front.isPlaying());
    EXPECT_EQ(front.width(), 8);
    // The last pixel of an 8 by 4 picture, so the fill reached the far corner.
    EXPECT_EQ(front.frame().GetPixel32(7, 3), (Color32{10, 20, 30, 255}));
    front.Stop();
    EXPECT_FALSE(front.isPlaying());
    EXPECT_FALSE(front.frame().hasPixels());
}

}  // namespace
}  // namespace Engine
