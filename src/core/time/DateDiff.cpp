/*
 * Splits a second count, floored at 0, into truncated totals and remainders; 400 days give
 * TotalDays 400 but Days 35, since years are dropped.
 */
#include "core/time/DateDiff.h"

namespace Norvane {

DateDiff::DateDiff(int64_t seconds) {
    const int64_t n = seconds < 0 ? 0 : seconds;
    _ticks = n;
    TotalDays = n / 86400;
    TotalHours = n / 3600;
    TotalMinutes = n / 60;
    TotalSeconds = n;
    Days = static_cast<int>(TotalDays % 365);
    Hours = static_cast<int>(TotalHours % 24);
    Minutes = static_cast<int>(TotalMinutes % 60);
    Seconds = static_cast<int>(n % 60);
}

}  // namespace Norvane
