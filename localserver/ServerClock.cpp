/*
 * Keeps time as a base plus what the current source has counted since an anchor reading. Reads add
 * that elapsed part without storing it, while changing the source first banks it in the base and
 * then takes a new anchor. One mutex guards all four fields.
 */
#include "localserver/ServerClock.h"

#include "engine/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace Norvane {
namespace {

double WallNow() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

ServerClock::ServerClock() : base_(std::floor(WallNow())), anchor_(WallNow()) {}

// Reads the fields without locking, so callers must already hold lock_.
double ServerClock::SourceNow() const {
    // Returning the anchor itself makes elapsed zero, which freezes the time.
    if (paused_) return anchor_;
    return source_ ? source_->Now() : WallNow();
}

std::int64_t ServerClock::Now() const {
    std::lock_guard g(lock_);
    // A wall clock set back does not take the server's time with it.
    const double elapsed = std::max(0.0, SourceNow() - anchor_);
    return static_cast<std::int64_t>(std::floor(base_ + elapsed));
}

void ServerClock::Follow(const Engine::Clock* clock) {
    std::lock_guard g(lock_);
    // Must use the old source: with anchor 1000 and reading 1300.75, base_ gains 300.75, fraction
    // included.
    base_ += std::max(0.0, SourceNow() - anchor_);
    source_ = clock;
    paused_ = false;
    anchor_ = SourceNow();
}

void ServerClock::Pause() {
    std::lock_guard g(lock_);
    base_ += std::max(0.0, SourceNow() - anchor_);
    source_ = nullptr;
    paused_ = true;
    anchor_ = 0;
}

void ServerClock::Set(std::int64_t seconds) {
    std::lock_guard g(lock_);
    base_ = static_cast<double>(seconds);
    anchor_ = SourceNow();
}

std::int64_t ServerClock::NotBefore(std::int64_t seconds) {
    std::lock_guard g(lock_);
    // Calling Now() here would lock the non-recursive mutex twice.
    const double now = base_ + std::max(0.0, SourceNow() - anchor_);
    if (static_cast<double>(seconds) > now) {
        base_ = static_cast<double>(seconds);
        anchor_ = SourceNow();
        return seconds;
    }
    return static_cast<std::int64_t>(std::floor(now));
}

}  // namespace Norvane
