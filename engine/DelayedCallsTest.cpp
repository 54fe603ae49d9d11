/*
 * Checks delayed calls against a stepped test world: when they run, what stops them, and how they
 * end with their target. Each test schedules calls that record into local variables, steps the
 * world, and compares the record. The last test puts tweens beside the calls to check that both
 * follow the same ownership rule.
 */
#include "engine/DelayedCalls.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {
class DelayedCallsTest : public testkit::WorldTest {};
}  // namespace

TEST_F(DelayedCallsTest, RunsOnceOnTheFirstFrameAtOrAfterItsTime) {
    std::vector<std::int64_t> frames;
    Delay(1.0, [&] { frames.push_back(Time::frameCount()); });
    Delay(0, [&] { frames.push_back(Time::frameCount()); });
    world.Step(2.0);
    // A zero delay runs on the first frame stepped, not inside Delay itself. One second ends on
    // frame 60, so the expectation depends on the world stepping sixty frames per second.
    EXPECT_EQ(frames, (std::vector<std::int64_t>{1, 60}));
    EXPECT_EQ(world.runtime().delayedCalls().PendingCount(), 0u);
}

TEST_F(DelayedCallsTest, KilledByTagTargetHandleOrAllNeverRun) {
    GameObject* owner = GameObject::Create("owner");
    GameObject* keeper = GameObject::Create("keeper");
    std::vector<std::string> ran;
    Delay(0.5, [&] { ran.push_back("tagged"); }, DelayOptions().Tag("PingServerHeartBeat"));
    Delay(0.5, [&] { ran.push_back("owned"); }, DelayOptions().Target(owner));
    DelayHandle h = Delay(0.5, [&] { ran.push_back("handle"); });
    Delay(0.5, [&] { ran.push_back("kept"); }, DelayOptions().Target(keeper).Tag("other"));
    EXPECT_EQ(KillDelayed("PingServerHeartBeat"), 1);
    EXPECT_TRUE(KillDelayed(h));
    // The first kill used up the handle, so a second one reports that nothing was pending.
    EXPECT_FALSE(KillDelayed(h));
    Destroy(owner);  // a destroyed target drops its calls
    world.Step(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"kept"}));

    Delay(0.5, [&] { ran.push_back("late"); });
    KillAllDelayed();
    world.Step(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"kept"}));
}

TEST_F(DelayedCallsTest, ACallScheduledByACallWaitsForALaterFrame) {
    int ticks = 0;
    std::function<void()> beat = [&] {
        ++ticks;
        // Each run schedules the next. Run fixes its count before the loop, so the new call waits
        // a frame and five frames give exactly five ticks.
        Delay(0, beat, DelayOptions().Tag("beat"));  // never runs twice in one frame
    };
    Delay(0, beat);
    world.StepFrames(5);
    EXPECT_EQ(ticks, 5);
    // The fifth tick left one more call pending, and it refers to locals of this test, so it must
    // be killed before they go out of scope.
    KillDelayed("beat");
}

// Timed work tied to a component ends with it, whether the component goes alone or with its
// object; work tied to a living object still runs.
TEST_F(DelayedCallsTest, ACallAndATweenTiedToAComponentEndWithIt) {
    struct Host : Component {};
    enum class Gone { Object, Component };
    for (Gone gone : {Gone::Object, Gone::Component}) {
        SCOPED_TRACE(gone == Gone::Object ? "object destroyed" : "component destroyed");
        GameObject* go = GameObject::Create("owner");
        Host* host = go->AddComponent<Host>();
        GameObject* keeper = GameObject::Create("keeper");
        std::vector<std::string> ran;
        float value = 0, kept = 0;
        Delay(0.5, [&] { ran.push_back("call"); }, DelayOptions().Target(host));
        Delay(0.5, [&] { ran.push_back("kept call"); }, DelayOptions().Target(keeper));
        Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
            .SetTarget(host)
            .OnComplete([&] { ran.push_back("tween"); })
            .OnKill([&] { ran.push_back("tween killed"); });
        Tweens::To([&] { return kept; }, [&](float v) { kept = v; }, 1.0f, 1.0f)
            .SetTarget(keeper)
            .OnComplete([&] { ran.push_back("kept tween"); });
        world.Step(0.25);
        // A quarter of the way through the one-second tween, and before the calls are due at 0.5,
        // so the target disappears while everything is still in progress.
        const float reached = value;
        EXPECT_GT(reached, 0.0f);
        Destroy(gone == Gone::Object ? static_cast<Object*>(go) : host);
        world.Step(2);
        // Neither "call" nor "tween" appears, nor does "tween killed": losing the target does not
        // fire OnKill. The kept call comes first because it is due at 0.5 and the kept tween ends
        // at 1.
        EXPECT_EQ(ran, (std::vector<std::string>{"kept call", "kept tween"}));
        EXPECT_EQ(value, reached);
        EXPECT_EQ(world.runtime().delayedCalls().PendingCount(), 0u);
        EXPECT_EQ(Tweens::ActiveCount(), 0);
        Destroy(keeper);
        // Destroying only the component leaves its object alive, so it is removed here, and the
        // frame stepped afterwards lets queued destroys finish before the next round.
        if (gone == Gone::Component) Destroy(go);
        world.StepFrames(1);
    }
}
