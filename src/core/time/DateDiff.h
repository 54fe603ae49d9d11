#pragma once
// A duration in whole seconds as countdowns read it: totals and the parts of each unit.
// Seconds are 64-bit throughout, so far-off server times stay exact.
#include <cstdint>

namespace Norvane {

struct DateDiff {
    int64_t _ticks = 0;  // the seconds (named after the tick count it stands for)
    int64_t TotalDays = 0;
    int64_t TotalHours = 0;
    int64_t TotalMinutes = 0;
    int64_t TotalSeconds = 0;
    int Days = 0;     // TotalDays mod 365
    int Hours = 0;    // TotalHours mod 24
    int Minutes = 0;  // TotalMinutes mod 60
    int Seconds = 0;  // seconds mod 60

    DateDiff() = default;
    // A negative count is a duration of 0.
    explicit DateDiff(int64_t seconds);
};

}  // namespace Norvane
