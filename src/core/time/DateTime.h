#pragma once
// A calendar date and time of day without a zone: year, month, day, hour, minute, second and
// sub-second ticks (100 ns), from 0001-01-01 00:00:00 to 9999-12-31 23:59:59.9999999 of the
// proleptic Gregorian calendar. The game's dates hold the server zone's wall-clock time.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Norvane {

class DateTime {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerDay = 86'400 * TicksPerSecond;
    // 9999-12-31 23:59:59.9999999
    static constexpr int64_t MaxTicks = 3'652'059 * TicksPerDay - 1;

    // 0001-01-01 00:00:00
    constexpr DateTime() = default;

    // Nothing outside the calendar's range (or for fields that name no date).
    static std::optional<DateTime> FromTicks(int64_t ticks);
    static std::optional<DateTime> FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0);
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    // A date written in a content file: "2020-01-01 08:00:00", with '/' or '-' between the date's
    // fields, the time optional ("2020-01-01"), its seconds optional ("2020-01-01 08:00") and
    // surrounding spaces ignored. Nothing for any other text or a date the calendar does not have.
    static std::optional<DateTime> TryParse(std::string_view text);

    // 100-nanosecond units since 0001-01-01 00:00:00.
    int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    // Sunday 0 to Saturday 6.
    int DayOfWeek() const;
    // Whole seconds since 0001-01-01 00:00:00 (sub-seconds dropped).
    int64_t WholeSeconds() const { return ticks_ / TicksPerSecond; }

    // Nothing when the result would leave the calendar's range.
    std::optional<DateTime> TryAddSeconds(int64_t seconds) const;

    // "2020-01-01 08:00:00"
    std::string ToString() const;

    friend auto operator<=>(const DateTime&, const DateTime&) = default;

private:
    explicit constexpr DateTime(int64_t ticks) : ticks_(ticks) {}
    struct Civil {
        int year, month, day;
    };
    Civil CivilDate() const;

    int64_t ticks_ = 0;
};

}  // namespace Norvane
