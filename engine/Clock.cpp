#include "engine/Clock.h"

#include <cmath>
#include <thread>

namespace Engine {

void Clock::BeginFrame() {
    double now = Now();
    double delta = now - lastReal_;
    if (!(delta > 0)) delta = 0;
    lastReal_ = now;
    unscaledTime_ = now;
    unscaledDeltaTime_ = static_cast<float>(delta);
    double scaled = delta * static_cast<double>(timeScale_);
    time_ += scaled;
    deltaTime_ = static_cast<float>(scaled);
    ++frameCount_;
}

void Clock::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0) return;
    timeScale_ = scale;
}

double SystemClock::Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void SystemClock::SleepUntil(double realSeconds) {
    double wait = realSeconds - Now();
    if (wait <= 0) return;
    std::this_thread::sleep_until(start_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                               std::chrono::duration<double>(realSeconds)));
}

}  // namespace Engine
