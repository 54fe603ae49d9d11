#include "localserver/ServerClock.h"

#include "core/time/ServerCalendar.h"
#include "engine/Clock.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>

namespace Norvane {
namespace {

double WallNow() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

ServerClock::ServerClock() : base_(std::floor(WallNow())), anchor_(WallNow()) {}

double ServerClock::SourceNow() const {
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
    const double now = base_ + std::max(0.0, SourceNow() - anchor_);
    if (static_cast<double>(seconds) > now) {
        base_ = static_cast<double>(seconds);
        anchor_ = SourceNow();
        return seconds;
    }
    return static_cast<std::int64_t>(std::floor(now));
}

std::int64_t ServerClock::DayOf(std::int64_t seconds) {
    return FloorDiv(seconds + ServerCalendar::DefaultZoneOffset, kDaySeconds);
}

std::int64_t ServerClock::StartOfDay(std::int64_t day) { return day * kDaySeconds - ServerCalendar::DefaultZoneOffset; }

int ServerClock::DayOfMonth(std::int64_t seconds) { return ServerCalendar::GetCurrentDateTime(seconds).Day(); }

int ServerClock::MonthOf(std::int64_t seconds) {
    const DateTime date = ServerCalendar::GetCurrentDateTime(seconds);
    return date.Year() * 12 + date.Month() - 1;
}

int ServerClock::HourOf(std::int64_t seconds) { return ServerCalendar::GetCurrentDateTime(seconds).Hour(); }

std::string ServerClock::Format(std::int64_t seconds) {
    const DateTime at = ServerCalendar::GetCurrentDateTime(seconds);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", at.Year(), at.Month(), at.Day(), at.Hour(), at.Minute(),
                       at.Second());
}

}  // namespace Norvane
