#include "engine/Time.h"

#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"
#include "engine/Tween.h"
#include "testkit/TestWorld.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace Engine;

namespace {

struct Host : Component {};

Routine WaitThenMark(double seconds, std::int64_t* endFrame) {
    co_await WaitSeconds(seconds);
    *endFrame = Time::frameCount();
}

}  // namespace

// A wait, a delayed call and a tween of one length, started together, end on the same frame: the
// first whose clock is at or past the length. Each frame adds its step to the clock, as the
// running program does, so the clock is a long sum of steps that are not exact in binary.
TEST(TimedWorkEnd, WaitDelayedCallAndTweenOfOneLengthEndOnTheSameFrame) {
    struct Step {
        const char* name;
        double seconds;
        int perSecond;
    } const steps[] = {{"0.1 s", 0.1, 10}, {"1/60 s", 1.0 / 60, 60}, {"0.02 s", 0.02, 50}, {"1/165 s", 1.0 / 165, 165}};
    constexpr int kLengths[] = {1, 100, 1000};
    constexpr int kCount = 3;
    constexpr int kLeadFrames = 3;  // the work does not start at time 0

    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        testkit::TestWorld world;
        auto frame = [&] {
            world.clock().Advance(step.seconds);
            world.runtime().RunFrame();
        };
        for (int i = 0; i < kLeadFrames; ++i) frame();

        struct Ends {
            std::int64_t wait = -1, call = -1, tween = -1;
        } ends[kCount];
        Host* host = GameObject::Create("host")->AddComponent<Host>();
        for (int i = 0; i < kCount; ++i) {
            const int length = kLengths[i];
            host->StartCoroutine(WaitThenMark(length, &ends[i].wait));
            Delay(length, [e = &ends[i].call] { *e = Time::frameCount(); });
            Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, static_cast<float>(length))
                .SetEase(Ease::Linear)
                .OnComplete([e = &ends[i].tween] { *e = Time::frameCount(); });
        }

        const std::int64_t last = kLeadFrames + static_cast<std::int64_t>(kLengths[kCount - 1]) * step.perSecond;
        while (Time::frameCount() < last + 2) frame();

        for (int i = 0; i < kCount; ++i) {
            SCOPED_TRACE(kLengths[i]);
            const std::int64_t expected = kLeadFrames + static_cast<std::int64_t>(kLengths[i]) * step.perSecond;
            EXPECT_EQ(ends[i].wait, expected);
            EXPECT_EQ(ends[i].call, expected);
            EXPECT_EQ(ends[i].tween, expected);
        }
    }
}
