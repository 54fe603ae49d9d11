/*
 * Calendar-day value with its month's length and weekday worked out alongside. The constructors
 * from a DateTime and from another day derive these extra fields, while the plain one stores what
 * it is given, unchecked.
 */
#include "dating/TimeObj.h"

#include "core/time/DateTime.h"
#include "core/time/TimeManager.h"
#include "engine/Log.h"

#include <fmt/format.h>

namespace Norvane {

namespace {

// Indexed by dayOfWeek, with 0 for Sunday.
constexpr const char* kWeekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr std::int64_t kSecondsPerDay = 86'400;

}  // namespace

// Gives 0 for a month outside 1 to 12, which also guards the array index. Century years are leap
// only when divisible by 400: February has 29 days in 2000 but 28 in 2100.
int TimeObj::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

TimeObj::TimeObj(int y, int m, int d, int total, int dow, int offset)
    : year(y), month(m), day(d), totalDays(total), dayOfWeek(dow), dayOffset(offset) {}

TimeObj::TimeObj(const DateTime& time)
    : year(time.Year()),
      month(time.Month()),
      day(time.Day()),
      totalDays(DaysInMonth(time.Year(), time.Month())),
      dayOfWeek(time.DayOfWeek()),
      dayOffset(TimeManager::GetIndexOfFirstSlotInMonth(time.Year(), time.Month())) {}

// Negative days go back. If the shifted time can't be represented, the start day is kept.
TimeObj::TimeObj(const TimeObj& from, int days) {
    const DateTime start = TimeManager::GetDate(from.year, from.month, from.day, 0, 0, 0);
    const DateTime moved = start.TryAddSeconds(static_cast<std::int64_t>(days) * kSecondsPerDay).value_or(start);
    *this = TimeObj(moved);
}

std::string TimeObj::ToString() const {
    // An out-of-range weekday prints as empty text.
    const char* weekday = dayOfWeek >= 0 && dayOfWeek < 7 ? kWeekdays[dayOfWeek] : "";
    return fmt::format("Year:{} Month:{} Day:{} Day of Week:{}", year, month, day, weekday);
}

void TimeObj::print() const { Engine::Log::Info("{}", ToString()); }

}  // namespace Norvane
