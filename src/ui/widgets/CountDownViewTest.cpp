/*
 * Checks the countdown label's text and the moment its end action runs. The format test calls the
 * static function alone; the others share a fixture that pins the server clock to kNow and then
 * move time with world.Step. Init is expected to write the first text at once, so several tests
 * read the label without stepping.
 */
#include "ui/widgets/CountDownView.h"

#include "core/time/TimeManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "testkit/TestWorld.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

constexpr std::int64_t kNow = 1'700'000'000;

// The world is a member, so it exists before SetUp creates objects in it. The Text has to be on
// the label before Init, which looks it up there.
class CountDownViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The server clock reads kNow at this moment of real time.
        TimeManager::SetServerTime(kNow, Engine::Time::realtimeSinceStartup());
        label = Engine::GameObject::Create("label");
        text = label->AddComponent<Engine::Text>();
        view = label->AddComponent<CountDownView>();
    }
    testkit::TestWorld world;
    Engine::GameObject* label = nullptr;
    Engine::Text* text = nullptr;
    CountDownView* view = nullptr;
};

// The cases sit on the edges: exactly one day against one second less, a fraction that truncates
// to zero, and negative times. -7300 has negative hours, minutes and seconds, while three whole
// days past the end must not fall into the day form.
TEST(CountDownViewFormat, ShowsDaysFromOneWholeDayAndTheClockBelow) {
    struct Case {
        double remaining;
        const char* shown;
    } cases[] = {
        {2 * 86400 + 3 * 3600, "3天"},
        {86400, "2天"},
        {86399, "23:59:59"},
        {3661, "01:01:01"},
        {0.5, "00:00:00"},
        {-7300, "00:00:00"},
        {-3 * 86400.0, "00:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remaining);
        EXPECT_EQ(CountDownView::Format("", c.remaining), c.shown);
    }
    EXPECT_EQ(CountDownView::Format("剩余购买时间：", 59), "剩余购买时间：00:00:59");
}

// With 2 seconds to go, the passes see 2, 1 and 0 seconds left, and the action follows a second
// after the last. The steps add up to 2.91 seconds at the first check of ended and 3.11 at the
// second.
TEST_F(CountDownViewTest, TicksEverySecondAndRunsTheEndActionOneSecondAfterZero) {
    int ended = 0;
    view->Init(kNow + 2, "剩余：", [&] { ++ended; });
    EXPECT_EQ(text->text(), "剩余：00:00:02");
    world.Step(1.01);
    EXPECT_EQ(text->text(), "剩余：00:00:01");
    world.Step(1.0);
    EXPECT_EQ(text->text(), "剩余：00:00:00");
    world.Step(0.9);
    EXPECT_EQ(ended, 0);  // not at zero: one second later
    world.Step(0.2);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(view->running());
    // Further time must neither repeat the action nor change the text.
    world.Step(5);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(text->text(), "剩余：00:00:00");
}

// Even an end 100 seconds back goes through one refresh and one wait, so the action does not run
// inside Init.
TEST_F(CountDownViewTest, APastEndShowsZeroAndEndsOneSecondLater) {
    int ended = 0;
    view->Init(kNow - 100, "", [&] { ++ended; });
    EXPECT_EQ(text->text(), "00:00:00");
    EXPECT_EQ(ended, 0);
    world.Step(1.05);
    EXPECT_EQ(ended, 1);
}

TEST_F(CountDownViewTest, ANewInitReplacesTheRunningCountdown) {
    int first = 0, second = 0;
    view->Init(kNow + 1, "", [&] { ++first; });
    world.Step(0.5);
    view->Init(kNow + 3, "", [&] { ++second; });
    // Long enough for both: the first countdown would have ended about 2 seconds after its Init,
    // so a zero count shows that it was replaced, not that it was still waiting.
    world.Step(10);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(CountDownViewTest, KeepsCountingWhileHiddenAndStopsWhenDestroyed) {
    int ended = 0;
    view->Init(kNow + 1, "", [&] { ++ended; });
    // Hiding the label deactivates the view's own object; the action must still arrive, about 2
    // seconds after Init.
    label->SetActive(false);
    world.Step(2.1);
    EXPECT_EQ(ended, 1);

    auto* other = Engine::GameObject::Create("other");
    other->AddComponent<Engine::Text>();
    auto* doomed = other->AddComponent<CountDownView>();
    int never = 0;
    doomed->Init(kNow + 1, "", [&] { ++never; });
    // Destroyed in mid-countdown: 3 seconds would have been enough for the action to run.
    Engine::Destroy(other);
    world.Step(3);
    EXPECT_EQ(never, 0);
}

TEST_F(CountDownViewTest, FollowsTheServerClockNotTheDevice) {
    // The server says it is one hour later than the device would: the countdown follows it.
    TimeManager::SetServerTime(kNow + 3600, Engine::Time::realtimeSinceStartup());
    view->Init(kNow + 7200);
    // 7200 - 3600 leaves one hour; measured from kNow it would have been two.
    EXPECT_EQ(text->text(), "01:00:00");

    // The date form is a date of the server's zone.
    view->Init(TimeManager::GetCurrentDateTime(kNow + 3600 + 90), "");
    // Converting to a date and back must return the same second, leaving 90 seconds.
    EXPECT_EQ(text->text(), "00:01:30");
}

}  // namespace
}  // namespace Norvane
