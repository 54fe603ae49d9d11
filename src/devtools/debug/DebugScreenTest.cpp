// The frame-rate label and the small developer test components on a stepped clock.
#include "core/events/QEventSystem.h"
#include "devtools/debug/AutoTestHelp.h"
#include "devtools/debug/DebugScreen.h"
#include "devtools/debug/EventGet.h"
#include "devtools/debug/TestEvent.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace Norvane {
namespace {

class DebugScreenTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        // The rate is static and outlives the component, so it is cleared before and after each
        // test to keep one test's measurement out of the next.
        DebugScreen::mLastFps = 0;
        // A start time of 0 means "not set" to UpdateTick, so a first frame at clock time 0 would
        // not open the window.
        world.StepFrames(3);  // away from the clock's zero
    }
    void TearDown() override { DebugScreen::mLastFps = 0; }
    // Compares with a small tolerance because the channels are floats, and leaves alpha out.
    static bool Same(Engine::Color a, Engine::Color b) {
        return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f;
    }
    static constexpr Engine::Color kGreen{0, 1, 0, 1};
    static constexpr Engine::Color kRed{1, 0, 0, 1};
};

TEST_F(DebugScreenTest, TheLabelReadsZeroInRedUntilASecondHasPassedThenTheMeasuredRate) {
    auto* go = Engine::GameObject::Create("Debug");
    auto* screen = go->AddComponent<DebugScreen>();
    // One frame is enough for both Start, which sets the font size, and Update, which fills the
    // label.
    world.StepFrames(1);
    EXPECT_EQ(screen->style.fontSize, 30);
    EXPECT_EQ(screen->label().text, "fps: 0");
    EXPECT_TRUE(Same(screen->label().color, kRed));
    EXPECT_EQ(screen->label().rect.x, 50);
    EXPECT_EQ(screen->label().rect.y, 32);
    EXPECT_EQ(screen->label().rect.width, 240);
    EXPECT_EQ(screen->label().rect.height, 240);

    world.StepFrames(30, 1.0 / 60);
    EXPECT_EQ(screen->label().text, "fps: 0") << "half a second: no measurement yet";
    // Brings the total to about 1.17 s, so the measurement falls within these frames. The frame
    // that opened the window is counted as well, which is why 61 frames in 1000 ms, a rate of 61,
    // is still accepted.
    world.StepFrames(40, 1.0 / 60);
    EXPECT_GE(DebugScreen::mLastFps, 58);
    EXPECT_LE(DebugScreen::mLastFps, 61);
    EXPECT_EQ(screen->label().text, "fps: " + std::to_string(DebugScreen::mLastFps));
    EXPECT_TRUE(Same(screen->label().color, kGreen));
    Engine::Destroy(go);
}

TEST_F(DebugScreenTest, TheRateIsTheFramesOverTheElapsedSecondsTruncated) {
    auto* go = Engine::GameObject::Create("Debug");
    auto* screen = go->AddComponent<DebugScreen>();
    screen->SetEnabled(false);  // the test drives the ticks
    const auto now = static_cast<std::int64_t>(std::llround(Engine::Time::realtimeSinceStartup() * 1000));
    // UpdateTick counts its own frame before it measures, so 9 becomes 10, and 10 / 2.5 gives 4.
    screen->mFrameCount = 9;
    screen->mLastFrameTime = now - 2500;
    screen->UpdateTick();
    EXPECT_EQ(DebugScreen::mLastFps, 4) << "10 frames in 2.5 s";
    EXPECT_EQ(screen->mFrameCount, 0);
    EXPECT_EQ(screen->mLastFrameTime, now);
    // The clock has not moved, so the elapsed time is 0 and the call returns before the division.
    screen->UpdateTick();
    EXPECT_EQ(DebugScreen::mLastFps, 4) << "kept until the next second";
    // 25,009,999 / 10,000 is 2500.9999; the fraction is cut off, not rounded up.
    EXPECT_EQ(DebugScreen::TickToMilliSec(25'009'999), 2500);
    Engine::Destroy(go);
}

TEST_F(DebugScreenTest, TheColourTellsGoodFromPoorRates) {
    const Engine::Color yellow = DebugScreen::ColorOf(50);
    struct Case {
        std::int64_t fps;
        Engine::Color color;
    };
    // 51 and 50, then 41 and 40, stand on either side of the two limits. Yellow was taken from
    // ColorOf itself, so the two checks after the loop are what show that it is a colour of its
    // own.
    for (const Case& c : {Case{51, kGreen}, Case{120, kGreen}, Case{50, yellow}, Case{41, yellow}, Case{40, kRed},
                          Case{0, kRed}}) {
        EXPECT_TRUE(Same(DebugScreen::ColorOf(c.fps), c.color)) << c.fps;
    }
    EXPECT_FALSE(Same(yellow, kGreen));
    EXPECT_FALSE(Same(yellow, kRed));
}

TEST_F(DebugScreenTest, TheTestKeyLogsItsFirstArgumentUntilTheListenerIsGone) {
    auto* go = Engine::GameObject::Create("Events");
    go->AddComponent<EventGet>();
    // The listener is registered in Start, so a frame has to pass before the first post.
    world.StepFrames(1);
    QEventSystem::SendEvent(TestEvent::TestOne, EventArgs{std::string("posted on the test key")});
    EXPECT_TRUE(world.LogContains("posted on the test key"));
    // A line that was not written has no text to search for, so the number of captured lines is
    // compared instead.
    const std::size_t before = Engine::Log::Captured().size();
    QEventSystem::SendEvent(TestEvent::TestOne);
    EXPECT_EQ(Engine::Log::Captured().size(), before) << "no argument, no line";
    QEventSystem::SendEvent(TestEvent::TestOne, EventArgs{42});
    EXPECT_TRUE(world.LogContains("42"));
    Engine::Destroy(go);
    // Gives the destruction a frame to run OnDestroy, which drops the subscription, before the key
    // is posted again.
    world.StepFrames(1);
    QEventSystem::SendEvent(TestEvent::TestOne, EventArgs{std::string("after the end")});
    EXPECT_FALSE(world.LogContains("after the end"));
}

TEST_F(DebugScreenTest, TheEditorMoveGoesBackAndForthUntilTheObjectIsDestroyed) {
    auto* go = Engine::GameObject::Create("Auto");
    auto* help = go->AddComponent<AutoTestHelp>();
    EXPECT_FLOAT_EQ(help->clickInterval, 0.1f);
    help->CalledByEditor();
    // One leg of the move lasts a second: the first step ends near x = 5 and the second back near
    // the starting 0.
    world.Step(1.0);
    EXPECT_NEAR(go->transform()->localPosition().x, 5, 0.1);
    world.Step(1.0);
    EXPECT_NEAR(go->transform()->localPosition().x, 0, 0.1);
    Engine::Destroy(go);
    world.StepFrames(1);
    // The tween loops without end, so the count reaches 0 only because OnDestroy kills it by its
    // target.
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);
}

}  // namespace
}  // namespace Norvane
