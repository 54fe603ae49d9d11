/*
 * Drives the device host through the game's own AndroidMgr calls and collects what comes back
 * through NativeCallbacks routes. Both routes append to one vector, so the test checks the order
 * of the answers as well as their texts. The world supplies the data folder and the frames that
 * deliver the answers.
 */
#include "app/DeviceHost.h"

#include "core/platform/AndroidMgr.h"
#include "core/platform/NativeCallbacks.h"
#include "engine/NativeHost.h"
#include "engine/platform/RecordingNativeHost.h"
#include "engine/platform/WebCamTexture.h"
#include "testkit/TempDir.h"
#include "testkit/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Norvane::App {
namespace {

namespace fs = std::filesystem;

TEST(DeviceHost, TheGalleryKeepsACopyAndSharesFailWithoutAMessagingApp) {
    testkit::TestWorld world;
    DeviceHost::Install(world.persistentPath());
    // The program's host keeps nothing of the calls it answers (the game asks it every few
    // seconds for as long as it runs): the recording host is the tests'.
    EXPECT_EQ(dynamic_cast<Engine::RecordingNativeHost*>(&Engine::NativeHost::Current()), nullptr);
    EXPECT_TRUE(Norvane::AndroidMgr::HasCameraPermission());
    ASSERT_EQ(Engine::WebCam::devices().size(), 1u);
    EXPECT_TRUE(Engine::WebCam::authorized());

    std::vector<std::string> answers;
    Norvane::NativeCallbacks::AddRoute("OnSaved", [&](const std::string& text) { answers.push_back(text); });
    Norvane::NativeCallbacks::AddRoute("ShareFailure", [&](const std::string&) { answers.push_back("share failed"); });
    const fs::path photo = fs::path(world.persistentPath()) / "ARPhoto" / "p.png";
    testkit::WriteFile(photo, "png");
    Norvane::AndroidMgr::SavePhoto(photo.string(), "PhotoPanel", "OnSaved");
    // No file exists at this path, so the regular-file test fails, nothing is copied and "false"
    // is posted.
    Norvane::AndroidMgr::SavePhoto((fs::path(world.persistentPath()) / "missing.png").string(), "PhotoPanel", "OnSaved");
    Norvane::AndroidMgr::ShareToQQ("/x/shareImage.png");
    // The handlers only post their answers; stepping frames lets the routes run before the vector
    // is compared.
    world.StepFrames(2);
    EXPECT_EQ(answers, (std::vector<std::string>{"true", "false", "share failed"}));
    EXPECT_TRUE(fs::exists(fs::path(world.persistentPath()) / "Gallery" / "p.png"));
    DeviceHost::Uninstall();
    // The camera list is kept outside the host, so it is checked separately after the host is
    // replaced.
    EXPECT_TRUE(Engine::WebCam::devices().empty());
}

}  // namespace
}  // namespace Norvane::App
