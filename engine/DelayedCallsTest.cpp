#include "engine/DelayedCalls.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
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
        Delay(0, beat, DelayOptions().Tag("beat"));  // never runs twice in one frame
    };
    Delay(0, beat);
    world.StepFrames(5);
    EXPECT_EQ(ticks, 5);
    KillDelayed("beat");
}
