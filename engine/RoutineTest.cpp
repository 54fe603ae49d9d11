/*
 * Tests routines in a world that is stepped by hand: how far one runs on being started, in which
 * frame each kind of wait ends, and how stopping or throwing ends it. The routines write to a
 * local log, flag or frame number, the test steps a known amount of time, then compares. Two tests
 * also change the time scale, to see that scaled waits follow it.
 */
#include "engine/Routine.h"

#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/RoutineScheduler.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;

namespace {

struct Host : Component {};

Host* MakeHost() { return GameObject::Create("host")->AddComponent<Host>(); }

// The coroutine keeps only the pointer, so the variable behind it must outlive the routine.
Routine WaitThenMark(double seconds, std::int64_t* resumedFrame) {
    co_await WaitSeconds(seconds);
    *resumedFrame = Time::frameCount();
}

class RoutineTest : public testkit::WorldTest {};

}  // namespace

// WaitSeconds(1) resumes on the first frame whose scaled time is at or past 1 s, whatever the
// frame length (sums of 1/60 are not exactly 1, which must not cost an extra frame).
TEST_F(RoutineTest, WaitSecondsResumesOnTheFirstFrameAtOrAfterTheTime) {
    struct Case {
        // With 0.3 s frames the time reads 0.3, 0.6, 0.9, 1.2, so frame 4 is the first at or past
        // 1 s. Ten frames of 0.1 add up to slightly less than 1 in doubles, yet frame 10 is
        // expected.
        double frame;
        std::int64_t expectedFrame;
    } cases[] = {{1.0 / 60, 60}, {0.1, 10}, {0.3, 4}, {1.0, 1}, {2.5, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        testkit::TestWorld local;
        std::int64_t resumed = -1;
        MakeHost()->StartCoroutine(WaitThenMark(1.0, &resumed));
        // -1 means not resumed yet; the cap of 100 frames turns a wait that never ends into a
        // failure instead of a hang.
        for (int i = 0; i < 100 && resumed < 0; ++i) local.StepFrames(1, c.frame);
        EXPECT_EQ(resumed, c.expectedFrame);
        EXPECT_GE(Time::time() + 1e-6, 1.0);
    }
}

TEST_F(RoutineTest, RunsAtOnceUpToTheFirstWaitAndAwaitsChildren) {
    std::vector<std::string> log;
    // A coroutine lambda's captures live in the closure, not in the coroutine frame, so both
    // lambdas are named locals that outlast their routines. The parameter n is copied into the
    // frame.
    auto child = [&](int n) -> Routine {
        log.push_back("child" + std::to_string(n) + " in");
        co_await NextFrame();
        log.push_back("child" + std::to_string(n) + " out");
    };
    auto parent = [&]() -> Routine {
        log.push_back("parent in");
        co_await child(1);
        co_await child(2);
        co_await WaitUntil([&] { return log.size() > 100; });
        log.push_back("never");
    };
    Host* h = MakeHost();
    RoutineHandle handle = h->StartCoroutine(parent());
    EXPECT_EQ(log, (std::vector<std::string>{"parent in", "child1 in"}));
    // One frame ends child1, resumes the parent inline and starts child2, whose own NextFrame must
    // wait for the following frame.
    world.StepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"parent in", "child1 in", "child1 out", "child2 in"}));
    // The first of these frames ends child2. The parent then waits on a log of 5 entries to exceed
    // 100, so it stays alive but idle.
    world.StepFrames(3);
    EXPECT_EQ(log.back(), "child2 out");
    EXPECT_TRUE(world.runtime().routines().IsRunning(handle));
    h->StopCoroutine(handle);
    EXPECT_FALSE(world.runtime().routines().IsRunning(handle));
    world.StepFrames(2);
    EXPECT_EQ(log.back(), "child2 out");
    EXPECT_EQ(world.runtime().routines().Count(), 0u);
}

TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
    std::vector<std::string> log;
    struct Late : Component {
        std::vector<std::string>* log = nullptr;
        void LateUpdate() override { log->push_back("late " + std::to_string(Time::frameCount())); }
    };
    GameObject::Create("late")->AddComponent<Late>()->log = &log;
    auto r = [&]() -> Routine {
        co_await NextFrame();
        log.push_back("routine " + std::to_string(Time::frameCount()));
        co_await EndOfFrame();
        log.push_back("end " + std::to_string(Time::frameCount()));
    };
    MakeHost()->StartCoroutine(r());
    // Frame 1 resumes the routine, runs the late updates, then resumes the EndOfFrame wait; frame
    // 2 has only the late update left.
    world.StepFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"routine 1", "late 1", "end 1", "late 2"}));
}

TEST_F(RoutineTest, StoppingItselfAndThrowingEndTheRoutineCleanly) {
    Host* h = MakeHost();
    int after = 0;
    RoutineHandle self;
    auto stopper = [&]() -> Routine {
        // StartCoroutine runs the body up to this wait before it returns, so self is still empty
        // until then. Stopping before the wait would use an empty handle.
        co_await NextFrame();
        h->StopCoroutine(self);
        co_await NextFrame();  // destroyed at this suspension
        ++after;
    };
    self = h->StartCoroutine(stopper());
    auto thrower = [&]() -> Routine {
        co_await NextFrame();
        throw std::runtime_error("boom");
    };
    RoutineHandle t = h->StartCoroutine(thrower());
    world.StepFrames(3);
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(world.runtime().routines().IsRunning(self));
    EXPECT_FALSE(world.runtime().routines().IsRunning(t));
    EXPECT_TRUE(world.LogContains("boom"));
}

// Time scale 0: scaled waits and tweens stop; real-time waits, unscaled tweens and unscaled
// delayed calls go on.
TEST_F(RoutineTest, TimeScaleZeroFreezesScaledTimeOnly) {
    Host* h = MakeHost();
    bool scaledDone = false, realDone = false, unscaledCall = false, scaledCall = false;
    auto scaled = [&]() -> Routine {
        co_await WaitSeconds(0.5);
        scaledDone = true;
    };
    auto real = [&]() -> Routine {
        co_await WaitRealSeconds(0.5);
        realDone = true;
    };
    float a = 0, b = 0;
    Tweens::To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 0.5f).SetEase(Ease::Linear);
    Tweens::To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 0.5f).SetEase(Ease::Linear).SetUpdate(true);
    Delay(0.5, [&] { unscaledCall = true; }, DelayOptions().Unscaled());
    Delay(0.5, [&] { scaledCall = true; });
    // This frame runs at normal scale, so a has moved a little before the freeze; hence the check
    // below for less than 0.1 rather than for 0.
    world.StepFrames(1);  // tweens start
    Time::SetTimeScale(0);
    h->StartCoroutine(scaled());
    h->StartCoroutine(real());
    world.Step(1.0);
    EXPECT_FALSE(scaledDone);
    EXPECT_FALSE(scaledCall);
    EXPECT_TRUE(realDone);
    EXPECT_TRUE(unscaledCall);
    EXPECT_EQ(b, 1.0f);
    EXPECT_LT(a, 0.1f);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_GT(Time::unscaledDeltaTime(), 0.0f);

    Time::SetTimeScale(1);
    // 0.6 s at normal scale is more than the 0.5 s that the frozen wait, call and tween can still
    // need.
    world.Step(0.6);
    EXPECT_TRUE(scaledDone);
    EXPECT_TRUE(scaledCall);
    EXPECT_EQ(a, 1.0f);
}

TEST_F(RoutineTest, HalfTimeScaleDoublesTheRealWait) {
    Time::SetTimeScale(0.5f);
    std::int64_t resumed = -1;
    MakeHost()->StartCoroutine(WaitThenMark(1.0, &resumed));
    // Each 0.1 s frame adds 0.05 s of scaled time: 19 frames reach 0.95 s, and the 20th reaches
    // the 1 s waited for.
    world.Step(1.9, 0.1);
    EXPECT_EQ(resumed, -1);
    world.Step(0.1, 0.1);
    EXPECT_EQ(resumed, 20);
    Time::SetTimeScale(-1);  // refused
    EXPECT_EQ(Time::timeScale(), 0.5f);
}
