/*
 * Drives the two engine inputs behind the device questions, the screen resolution and the platform
 * name in the application settings, and compares the answers with table rows. The shape test
 * changes the screen from row to row and leaves the platform alone. The platform test fixes one
 * 16:9 screen and changes the platform name, so a wrong answer points at one input.
 */
#include "devtools/framework/utils/FRDeviceUtil.h"

#include "engine/Application.h"
#include "engine/Screen.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

class FRDeviceUtilTest : public testkit::WorldTest {};

TEST_F(FRDeviceUtilTest, ScreenShapeClasses) {
    struct Case {
        int width, height;
        // The 16:10 and 5:3 bands overlap between about 1.617 and 1.65, so a size in there would
        // need both flags true. The 1.8333 row misses 16:9 narrowly: its upper bound is about
        // 1.8278.
        bool phone, phone167, phone160, pad;
    } cases[] = {
        {1080, 1920, true, false, false, false},   // 1.777...: 16:9
        {1920, 1080, true, false, false, false},   // the long side counts, whichever way round
        {1536, 2048, false, false, false, true},   // 1.333...: 4:3
        {1200, 1920, false, false, true, false},   // 1.6: 16:10
        {1200, 2000, false, true, false, false},   // 1.666...: 5:3
        {1800, 3300, false, false, false, false},  // 1.8333...: past 16:9
        {1125, 2436, false, false, false, false},  // 2.165: taller than every class
        {1000, 1000, false, false, false, false},  // square
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        // Stops at a refused size, since the checks below would otherwise judge the previous row's
        // shape.
        ASSERT_TRUE(Engine::Screen::SetResolution(c.width, c.height));
        EXPECT_EQ(FRDeviceUtil::PhoneResolution(), c.phone);
        EXPECT_EQ(FRDeviceUtil::Phone167Resolution(), c.phone167);
        EXPECT_EQ(FRDeviceUtil::Phone160Resolution(), c.phone160);
        EXPECT_EQ(FRDeviceUtil::PadResolution(), c.pad);
        // No platform is set in this test, so these two answers follow the shape only while the
        // platform in force counts as Android.
        EXPECT_EQ(FRDeviceUtil::IsAndroidPhone(), c.phone);
        EXPECT_EQ(FRDeviceUtil::IsAndroidPad(), c.pad);
    }
}

TEST_F(FRDeviceUtilTest, PlatformQuestions) {
    struct Case {
        const char* platform;
        bool apple, android, editor;
        const char* suffix;
    } cases[] = {
        {"Android", false, true, false, "android"},
        {"IPhonePlayer", true, false, false, "ios"},
        {"OSXEditor", true, false, true, "ios"},
        {"OSXPlayer", true, false, false, "ios"},
        {"WindowsEditor", false, false, true, "android"},
        {"LinuxPlayer", false, false, false, "android"},
    };
    // With a 16:9 screen the shape half of IsAndroidPhone is met, so its answer turns on the
    // platform alone.
    ASSERT_TRUE(Engine::Screen::SetResolution(1080, 1920));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform);
        Engine::Application::Settings().platform = c.platform;
        EXPECT_EQ(FRDeviceUtil::IsApplePlatform(), c.apple);
        EXPECT_EQ(FRDeviceUtil::IsAndroidPlatform(), c.android);
        EXPECT_EQ(FRDeviceUtil::IsEditor(), c.editor);
        EXPECT_EQ(FRDeviceUtil::IsCorvix(), c.android);
        EXPECT_EQ(FRDeviceUtil::IsAndroidPhone(), c.android);
        // There are two suffixes: the Apple names give "ios" and the rest of the table, editors
        // and Linux included, gives "android".
        EXPECT_EQ(FRDeviceUtil::GetOSSuffix(), c.suffix);
        EXPECT_EQ(FRDeviceUtil::GetDeviceID(), -100);
        EXPECT_FALSE(FRDeviceUtil::IsIPhone());
        EXPECT_FALSE(FRDeviceUtil::IsIPad());
    }
}

}  // namespace
}  // namespace Norvane
