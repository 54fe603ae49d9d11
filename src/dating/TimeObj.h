#pragma once
// A calendar day of the server's calendar, as the dating screens pass it around: the date, the
// days of its month, its weekday and the column of the month's first day in a Monday-first week.
#include <string>

namespace Norvane {

class DateTime;

struct TimeObj {
    int year = 0;
    int month = 0;  // 1 to 12
    int day = 0;
    int totalDays = 0;  // days in that month
    int dayOfWeek = 0;  // Sunday 0 to Saturday 6
    int dayOffset = 0;  // Monday 0 ... Sunday 6: the column of the month's first day

    TimeObj() = default;
    TimeObj(int year, int month, int day, int totalDays, int dayOfWeek, int dayOffset);
    // The day of a date-time.
    explicit TimeObj(const DateTime& time);
    // The day `days` after (or before, when negative) `from`.
    TimeObj(const TimeObj& from, int days);

    // "Year:2024 Month:5 Day:1 Day of Week:Wednesday" to the log.
    void print() const;
    std::string ToString() const;

    static int DaysInMonth(int year, int month);
};

}  // namespace Norvane
