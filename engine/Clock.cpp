/*
 * Derives each frame's times from a single reading of Now, and holds a manual clock still while a
 * peer is busy.
 */
#include "engine/Clock.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace Engine {

void Clock::BeginFrame() {
    double now = Now();
    double delta = now - lastReal_;
    // Written as a negated test so that a NaN difference also becomes 0.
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

double PeerPacing::PaceTo(ManualClock& clock, double t) {
    if (busy_ && busy_()) {
        using namespace std::chrono;
        const double now = duration<double>(steady_clock::now().time_since_epoch()).count();
        if (waitStarted_ < 0) waitStarted_ = now;
        // After the limit waitStarted_ stays set, so later calls in the same wait go straight to t
        // without sleeping. Only a call that finds no peer busy resets it, and the next wait gets
        // its full 5 seconds.
        if (now - waitStarted_ < kMaxPeerWait) {
            std::this_thread::sleep_for(microseconds(200));
            return clock.Now();
        }
    } else {
        waitStarted_ = -1;
    }
    clock.SetNow(t);
    return t;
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
