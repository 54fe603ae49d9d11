/*
 * Steps a test world frame by frame and checks when timers fire and what they report between
 * frames. The callback made by Record adds the current game time to `fired`, so a test can read
 * both the number and the moments of the calls. A new timer waits in the manager until the next
 * stepped frame, and a cancelled one stays listed until then unless all are cancelled at once. The
 * expectations on the two counts therefore depend on where the frames are stepped.
 */
#include "devtools/framework/timers/Timer.h"
#include "devtools/framework/timers/TimerExtensions.h"
#include "devtools/framework/timers/TimerManager.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace Norvane {
namespace {

constexpr double kFrame = testkit::TestWorld::kFrame;

class Owner : public Engine::Component {};

class TimerTest : public testkit::WorldTest {
protected:
    // With a start time of zero, a timer that measured from zero instead of from its registration
    // would pass unnoticed.
    void SetUp() override { world.StepFrames(3); }  // start away from zero
    // The game time of each call.
    std::vector<double> fired;
    Timer::Callback Record() {
        return [this] { fired.push_back(Engine::Time::time()); };
    }
    // Instance is null without a runtime, so this may be called only while the fixture's world is
    // up.
    TimerManager& manager() { return *TimerManager::Instance(); }
};

TEST_F(TimerTest, AOneShotFiresOnceInTheFirstUpdateAtOrAfterItsEndAndIsDroppedThen) {
    const double t0 = Engine::Time::time();
    std::vector<float> elapsed;
    auto timer = Timer::Register(2.0f, Record(), [&](float e) { elapsed.push_back(e); });
    ASSERT_TRUE(timer);
    EXPECT_TRUE(world.LogContains("Register 2"));
    // Registering only queues the timer; the next UpdateAllTimers moves it to the running list.
    EXPECT_EQ(manager().WaitingCount(), 1u);

    while (fired.empty() && Engine::Time::time() < t0 + 3) world.StepFrames(1);
    ASSERT_EQ(fired.size(), 1u);
    // The lower bound allows for rounding in the sum of the frame times; the upper one allows a
    // single frame of lateness.
    EXPECT_GE(fired[0], t0 + 2 - 1e-6);
    EXPECT_LT(fired[0], t0 + 2 + kFrame);
    // UpdateAllTimers erases the done timers right after updating them, so no further frame is
    // needed.
    EXPECT_EQ(manager().RunningCount(), 0u) << "dropped in the update in which it fired";
    EXPECT_TRUE(timer->isCompleted());
    EXPECT_TRUE(timer->isDone());
    EXPECT_FLOAT_EQ(timer->GetTimeElapsed(), 2.0f);
    EXPECT_FLOAT_EQ(elapsed.back(), 2.0f);
    EXPECT_FLOAT_EQ(timer->GetRatioComplete(), 1.0f);
    EXPECT_FLOAT_EQ(timer->GetTimeRemaining(), 0.0f);
    // The updates before reported a growing elapsed time below 2.
    ASSERT_GE(elapsed.size(), 100u);
    // The last report is the full 2 s, so the one before it must still lie below the end.
    EXPECT_LT(elapsed[elapsed.size() - 2], 2.0f);
    EXPECT_NEAR(elapsed[0], kFrame, 1e-5) << "first updated in the frame after registering";

    // Three more seconds show that a completed timer neither fires again nor lets its elapsed time
    // grow past its duration.
    world.Step(3);
    EXPECT_EQ(fired.size(), 1u);
    EXPECT_FLOAT_EQ(timer->GetTimeElapsed(), 2.0f);
}

TEST_F(TimerTest, ALoopingTimerStartsOverFromItsFiringUpdateUntilCancelled) {
    auto timer = Timer::Register(1.0f, Record(), {}, true);
    // The rounds end near 1, 2 and 3 s, each at most a frame late, and the fourth would end after
    // 4 s, so 3.5 s holds exactly three.
    world.Step(3.5);
    ASSERT_EQ(fired.size(), 3u);
    for (std::size_t i = 1; i < fired.size(); ++i) {
        // Each round starts at the update that fired, so the rounds are a whole second apart
        // (to within the end tolerance, rounded up to the next frame).
        EXPECT_GE(fired[i] - fired[i - 1], 1.0 - 1e-6);
        EXPECT_LT(fired[i] - fired[i - 1], 1.0 + kFrame);
    }
    EXPECT_FALSE(timer->isCompleted());
    EXPECT_EQ(manager().RunningCount(), 1u);

    Timer::Cancel(timer);
    EXPECT_TRUE(timer->isCancelled());
    // Cancelling only marks the timer. It stays in the list until the next update erases what is
    // done.
    EXPECT_EQ(manager().RunningCount(), 1u);
    world.StepFrames(1);
    EXPECT_EQ(manager().RunningCount(), 0u) << "dropped by the next update";
    world.Step(2);
    EXPECT_EQ(fired.size(), 3u);
    Timer::Cancel(nullptr);
    Timer::Pause(nullptr);
    Timer::Resume(nullptr);
}

TEST_F(TimerTest, APauseDoesNotCountAndHoldsTheElapsedTime) {
    const double t0 = Engine::Time::time();
    auto timer = Timer::Register(1.0f, Record());
    world.Step(0.5);
    timer->Pause();
    EXPECT_TRUE(timer->isPaused());
    const float atPause = timer->GetTimeElapsed();
    EXPECT_NEAR(atPause, 0.5f, 1e-4);
    // The elapsed time must hold in each paused frame, not just at the end, because the start has
    // to move along with the world time.
    for (int i = 0; i < 180; ++i) {
        world.StepFrames(1);
        ASSERT_FLOAT_EQ(timer->GetTimeElapsed(), atPause);
    }
    EXPECT_TRUE(fired.empty());
    timer->Resume();
    world.Step(1);
    ASSERT_EQ(fired.size(), 1u);
    // 0.5 s run, 3 s paused (the 180 frames) and the remaining 0.5 s add up to 4 s after the
    // start.
    EXPECT_NEAR(fired[0], t0 + 4, kFrame + 1e-6);
}

TEST_F(TimerTest, ATimerWhoseOwnerIsDestroyedIsDoneAndCallsNothingMore) {
    auto* owner = Engine::GameObject::Create("owner")->AddComponent<Owner>();
    int updates = 0;
    auto timer = TimerExtensions::AttachTimer(owner, 1.0f, Record(), [&](float) { ++updates; });
    world.Step(0.5);
    const int before = updates;
    EXPECT_GT(before, 0);
    Engine::Destroy(owner->gameObject());
    // The destroyed owner is seen at once, before any frame is stepped.
    EXPECT_TRUE(timer->isOwnerDestroyed());
    EXPECT_TRUE(timer->isDone());
    // This passes the timer's end at 1 s, so a completion call would show up here as well as an
    // update call.
    world.Step(1);
    EXPECT_EQ(updates, before);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(manager().RunningCount(), 0u);
}

TEST_F(TimerTest, ATimerRegisteredDuringAnUpdateStartsInTheNextFrame) {
    std::shared_ptr<Timer> inner;
    std::vector<std::int64_t> innerFrames;
    std::int64_t registeredIn = -1;
    auto outer = Timer::Register(10.0f, {}, [&](float) {
        // The outer callback runs every frame; this guard keeps it from registering a second inner
        // timer.
        if (inner) return;
        registeredIn = Engine::Time::frameCount();
        inner = Timer::Register(5.0f, {}, [&](float) { innerFrames.push_back(Engine::Time::frameCount()); });
    });
    world.StepFrames(1);
    ASSERT_TRUE(inner);
    // The manager walks a copy of its running list, and the new timer went to the waiting one, so
    // this frame does not reach it.
    EXPECT_TRUE(innerFrames.empty());
    EXPECT_EQ(manager().WaitingCount(), 1u);
    world.StepFrames(1);
    ASSERT_EQ(innerFrames.size(), 1u);
    EXPECT_EQ(innerFrames[0], registeredIn + 1);
}

TEST_F(TimerTest, RealTimeTimersRunWhileTheGameIsPausedAndGameTimeOnesWait) {
    int real = 0, game = 0;
    // The returned pointers are dropped; the manager's lists keep both timers alive.
    Timer::Register(1.0f, [&] { ++real; }, {}, false, true);
    Timer::Register(1.0f, [&] { ++game; });
    Engine::Time::SetTimeScale(0);
    world.Step(2);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(game, 0);
    Engine::Time::SetTimeScale(1);
    // No game time passed at scale 0, so the game timer still has its whole second to run; the
    // extra 0.1 s covers the frame rounding.
    world.Step(1.1);
    EXPECT_EQ(game, 1);
}

TEST_F(TimerTest, CancellingEndsTimersAndFiresNothing) {
    // From its own update callback: the end of that update does not fire it.
    std::shared_ptr<Timer> self = Timer::Register(0.5f, Record());
    // Captured by reference, because a copy of the shared pointer inside the timer's own callback
    // would keep the timer alive through itself.
    self->OnUpdate([&self](float e) {
        if (e >= 0.5f) self->Cancel();
    });
    world.Step(1);
    EXPECT_TRUE(fired.empty());
    EXPECT_TRUE(self->isCancelled());
    // The elapsed time was frozen at the cancel, so the rest of the second does not add to it.
    EXPECT_FLOAT_EQ(self->GetTimeElapsed(), 0.5f);

    // All at once, the waiting ones included.
    auto running = Timer::Register(1.0f, Record());
    // This frame moves the first timer to the running list, so the cancel below meets one running
    // and one waiting timer.
    world.StepFrames(1);
    auto waiting = Timer::Register(1.0f, Record());
    Timer::CancelAllRegisteredTimers();
    EXPECT_TRUE(running->isCancelled());
    EXPECT_TRUE(waiting->isCancelled());
    EXPECT_EQ(manager().RunningCount() + manager().WaitingCount(), 0u);
    world.Step(2);
    EXPECT_TRUE(fired.empty());
}

// A timer without length reports itself complete instead of dividing by zero.
TEST_F(TimerTest, ProgressQueriesAndAZeroLengthTimer) {
    auto half = Timer::Register(2.0f, {});
    world.Step(0.5);
    EXPECT_NEAR(half->GetRatioComplete(), 0.25f, 1e-4);
    EXPECT_NEAR(half->GetRatioRemaining(), 0.75f, 1e-4);
    EXPECT_NEAR(half->GetTimeRemaining(), 1.5f, 1e-4);
    // The fire time is start plus duration: 2 s less the 0.5 s gone leaves 1.5 s.
    EXPECT_NEAR(half->GetFireTime() - Engine::Time::time(), 1.5, 1e-4);

    auto zero = Timer::Register(0.0f, Record());
    // Asked before any update, when a plain division would be 0 / 0.
    EXPECT_FLOAT_EQ(zero->GetRatioComplete(), 1.0f);
    EXPECT_FLOAT_EQ(zero->GetRatioRemaining(), 0.0f);
    EXPECT_FALSE(std::isnan(zero->GetRatioComplete()));
    // Start plus 0 has already been reached, so the first update fires it.
    world.StepFrames(1);
    EXPECT_EQ(fired.size(), 1u);
    EXPECT_FLOAT_EQ(zero->GetTimeElapsed(), 0.0f);
}

}  // namespace
}  // namespace Norvane
