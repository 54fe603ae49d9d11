#pragma once
// Static view of the running clock, for code that has no Runtime at hand:
//   Engine::Time::deltaTime(), Engine::Time::SetTimeScale(0) ...
// The runtime binds its clock on construction; with no runtime every time reads 0 and the time
// scale is kept for the next clock.
#include <cstdint>

namespace Engine {

class Clock;

class Time {
public:
    // The one end rule of waits, delayed calls and tweens: a wait of L seconds begun at t is over
    // on the first frame whose clock reads at least t + L, within this margin (the clock is a sum
    // of frame deltas, so a sum meant to land on t + L may fall short of it by rounding).
    static constexpr double kEndTolerance = 1e-6;
    static constexpr bool Reached(double now, double end) { return now + kEndTolerance >= end; }

    static double time();
    static float deltaTime();
    static double unscaledTime();
    static float unscaledDeltaTime();
    static double realtimeSinceStartup();
    static std::int64_t frameCount();
    static float timeScale();
    static void SetTimeScale(float scale);

    // Used by the runtime and the test world.
    static void Bind(Clock* clock);
    static Clock* Bound();
    static void Reset();
};

}  // namespace Engine
