/*
 * Converts between server seconds, which count from 1970 in UTC, and dates in the server's zone,
 * and derives day numbers, weekdays and scene names from them. The functions keep no state: time
 * and zone come in as arguments, and each conversion passes its offset through
 * ServerTimeZoneBaseTime, so 0 or a negative offset means the default. Out-of-range input gives a
 * clamped or fallback value, not an error.
 */
#include "core/time/ServerCalendar.h"

#include "engine/Log.h"

#include <cmath>
#include <limits>

namespace Norvane {
namespace {

constexpr int64_t kEpochSeconds = 62'135'596'800;  // 0001-01-01 to 1970-01-01

const char* PartSuffix(int part) {
    switch (part) {
        case 1: return "day";
        case 2: return "dusk";
        default: return "night";
    }
}

}  // namespace

DateTime ServerCalendar::UTCZero() { return *DateTime::FromCivil(1970, 1, 1); }

int64_t ServerCalendar::CurrentTime(int64_t serverTime, double lastReceiveST, double realtimeNow) {
    const double elapsed = std::trunc(realtimeNow - lastReceiveST);
    // Converting NaN, an infinity or a huge double to an integer is undefined, so such a gap
    // counts as no elapsed time.
    if (!std::isfinite(elapsed) || std::fabs(elapsed) > 1e15) return serverTime;
    return serverTime + static_cast<int64_t>(elapsed);
}

DateTime ServerCalendar::GetCurrentDateTime(int64_t seconds, int zoneOffset) {
    const int64_t offset = ServerTimeZoneBaseTime(zoneOffset);
    // The last second of year 9999 counted from 1970; with the default offset the latest accepted
    // server time is 253402271999.
    constexpr int64_t kMax = DateTime::MaxTicks / DateTime::TicksPerSecond - kEpochSeconds;
    // Guard the sum before it can overflow; the calendar covers years 1 to 9999.
    if (seconds > kMax - offset) {
        Engine::Log::Warn("Server time {} is past the calendar's end", seconds);
        return DateTime::MaxValue();
    }
    if (seconds < -kEpochSeconds - offset) {
        Engine::Log::Warn("Server time {} is before the calendar's start", seconds);
        return DateTime();
    }
    // Both guards have passed, so the ticks are in range and the optional holds a value.
    return *DateTime::FromTicks((kEpochSeconds + seconds + offset) * DateTime::TicksPerSecond);
}

DateTime ServerCalendar::GetDate(int year, int month, int days, int hours, int minutes, int seconds,
                                 int zoneOffset) {
    const auto date = DateTime::FromCivil(year, month, days, hours, minutes, seconds);
    if (!date) {
        Engine::Log::Warn("No such date: {}-{}-{} {}:{}:{}", year, month, days, hours, minutes, seconds);
        return UTCZero();
    }
    // The offset is at least 1 second, so the shift can only run past the calendar's end, hence
    // MaxValue.
    const auto shifted = date->TryAddSeconds(ServerTimeZoneBaseTime(zoneOffset));
    return shifted ? *shifted : DateTime::MaxValue();
}

int64_t ServerCalendar::ConvertDateTimeInt(const DateTime& time, int zoneOffset) {
    return time.WholeSeconds() - kEpochSeconds - ServerTimeZoneBaseTime(zoneOffset);
}

int64_t ServerCalendar::DayNumber(int64_t seconds, int zoneOffset) {
    const int64_t shifted = seconds + ServerTimeZoneBaseTime(zoneOffset);
    const int64_t day = shifted / DaySeconds;
    // Division truncates toward zero, which would put times before the zone's 1970 a day late:
    // -28801 shifts to -1, whose quotient is 0 but whose day is -1.
    return shifted % DaySeconds < 0 ? day - 1 : day;
}

int64_t ServerCalendar::StartOfDay(int64_t day, int zoneOffset) {
    return day * DaySeconds - ServerTimeZoneBaseTime(zoneOffset);
}

DateDiff ServerCalendar::GetDeltaDate(int64_t target, int64_t now) {
    if (target <= now) return DateDiff(0);
    // A difference past the 64-bit range (hostile input) saturates.
    if (now < 0 && target > std::numeric_limits<int64_t>::max() + now) return DateDiff(std::numeric_limits<int64_t>::max());
    // No overflow is left: target is greater than now, and a negative now was checked above.
    return DateDiff(target - now);
}

int ServerCalendar::GetDayOfWeek(int year, int month, int day, int zoneOffset) {
    // Fields that name no date fall back to 1970-01-01 and so report 4, Thursday.
    return GetDate(year, month, day, 0, 0, 0, zoneOffset).DayOfWeek();
}

int ServerCalendar::GetIndexOfFirstSlotInMonth(int year, int month, int zoneOffset) {
    const int dow = GetDayOfWeek(year, month, 1, zoneOffset);
    // Sunday, 0, moves to the last column; the other days move down by one.
    return dow == 0 ? 6 : dow - 1;
}

std::string ServerCalendar::GetDayOfWeekCn(int dayOfWeek) {
    switch (dayOfWeek) {
        case 0: return "日";
        case 2: return "二";
        case 3: return "三";
        case 4: return "四";
        case 5: return "五";
        case 6: return "六";
        default: return "一";
    }
}

int ServerCalendar::GetTimePart(int hour, const DayPartHours& hours) {
    // The tests assume day <= dusk <= night; hours before day fall through to night, so night runs
    // across midnight.
    if (hours.day <= hour && hour < hours.dusk) return 1;
    if (hours.dusk <= hour && hour < hours.night) return 2;
    return 3;
}

std::string ServerCalendar::GetRoomScene(int chrId, int hour, const DayPartHours& hours) {
    // The 0 is a fixed character, not padding: id 12 would give Indoor_012_day.
    return fmt::format("Indoor_0{}_{}", chrId, PartSuffix(GetTimePart(hour, hours)));
}

std::string ServerCalendar::GetCoffeeScene(int hour, const DayPartHours& hours) {
    return fmt::format("Indoor_Cafe_{}", PartSuffix(GetTimePart(hour, hours)));
}

}  // namespace Norvane
