/*
 * Converts between calendar fields, text and a single count of 100 ns ticks since 0001-01-01.
 * TryParse only reads digits and separators and leaves the range checks to FromCivil, which turns
 * the date into a day number and then into ticks. The getters go the other way, deriving each
 * field from the tick count on every call. Factories that can leave the calendar return nothing
 * instead, so a DateTime made here holds ticks from 0 to MaxTicks.
 */
#include "core/time/DateTime.h"

#include <fmt/format.h>

#include <limits>

namespace Norvane {
namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (month 1 to 12).
constexpr int64_t DaysFromCivil(int64_t y, int m, int d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the year's end, where it shifts no later month.
    y -= m <= 2 ? 1 : 0;
    // Division truncates toward zero, so a negative year is lowered by 399 first to land in the
    // era that contains it.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Day of the March-based year: 29 February gives (153 * 11 + 2) / 5 + 28 = 365, its last
    // possible index.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

constexpr int64_t kDaysTo1970 = -DaysFromCivil(1, 1, 1);  // 719162

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month indexes the table unchecked, so callers pass 1 to 12.
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Reads 1 to `maxDigits` decimal digits at `at`, moving past them.
std::optional<int> ReadNumber(std::string_view text, std::size_t& at, std::size_t maxDigits) {
    // The digit limit also keeps the value from overflowing; a digit too many stays in the text
    // and fails the caller's next separator check.
    std::size_t start = at;
    int value = 0;
    while (at < text.size() && at - start < maxDigits && text[at] >= '0' && text[at] <= '9')
        value = value * 10 + (text[at++] - '0');
    if (at == start) return std::nullopt;
    return value;
}

bool ReadChar(std::string_view text, std::size_t& at, char c) {
    if (at >= text.size() || text[at] != c) return false;
    ++at;
    return true;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    text = Trim(text);
    std::size_t at = 0;
    const auto year = ReadNumber(text, at, 4);
    if (!year || at >= text.size()) return std::nullopt;
    // The first separator is remembered because the second must match it.
    const char sep = text[at];
    if (sep != '-' && sep != '/') return std::nullopt;
    ++at;
    const auto month = ReadNumber(text, at, 2);
    if (!month || !ReadChar(text, at, sep)) return std::nullopt;
    const auto day = ReadNumber(text, at, 2);
    if (!day) return std::nullopt;
    int hour = 0, minute = 0, second = 0;
    if (at < text.size()) {
        if (!ReadChar(text, at, ' ') && !ReadChar(text, at, 'T')) return std::nullopt;
        // More than one space may stand before the hour.
        while (ReadChar(text, at, ' ')) {
        }
        const auto h = ReadNumber(text, at, 2);
        if (!h || !ReadChar(text, at, ':')) return std::nullopt;
        const auto m = ReadNumber(text, at, 2);
        if (!m) return std::nullopt;
        hour = *h;
        minute = *m;
        if (ReadChar(text, at, ':')) {
            const auto s = ReadNumber(text, at, 2);
            if (!s) return std::nullopt;
            second = *s;
        }
        // Text left after the minutes or seconds refuses the whole date.
        if (at != text.size()) return std::nullopt;
    }
    return FromCivil(*year, *month, *day, hour, minute, second);
}

std::optional<DateTime> DateTime::FromTicks(int64_t ticks) {
    if (ticks < 0 || ticks > MaxTicks) return std::nullopt;
    return DateTime(ticks);
}

std::optional<DateTime> DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
    // The month must be checked before DaysInMonth uses it as an index.
    if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
    if (day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    const int64_t days = DaysFromCivil(year, month, day) + kDaysTo1970;
    const int64_t seconds = days * 86'400 + hour * 3600 + minute * 60 + second;
    return DateTime(seconds * TicksPerSecond);
}

DateTime::Civil DateTime::CivilDate() const {
    // Inverse of DaysFromCivil.
    const int64_t z = ticks_ / TicksPerDay - kDaysTo1970 + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // The corrections take out the leap days before dividing. On the era's last day, doe 146096,
    // they give 145999 / 365 = 399; without the last term it would be 400, a year outside the era.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February were counted with the previous year, so they get it back here.
    const int y = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
    return {y, m, d};
}

int DateTime::Year() const { return CivilDate().year; }
int DateTime::Month() const { return CivilDate().month; }
int DateTime::Day() const { return CivilDate().day; }
int DateTime::Hour() const { return static_cast<int>(ticks_ % TicksPerDay / (3600 * TicksPerSecond)); }
int DateTime::Minute() const { return static_cast<int>(ticks_ / (60 * TicksPerSecond) % 60); }
int DateTime::Second() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const { return static_cast<int>((ticks_ / TicksPerDay + 1) % 7); }

std::optional<DateTime> DateTime::TryAddSeconds(int64_t seconds) const {
    // Limiting the seconds to the calendar's length keeps the multiplication and the sum within 64
    // bits; FromTicks then makes the exact range check.
    constexpr int64_t kMaxSeconds = MaxTicks / TicksPerSecond + 1;
    if (seconds > kMaxSeconds || seconds < -kMaxSeconds) return std::nullopt;
    return FromTicks(ticks_ + seconds * TicksPerSecond);
}

std::string DateTime::ToString() const {
    const Civil c = CivilDate();
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", c.year, c.month, c.day, Hour(), Minute(), Second());
}

}  // namespace Norvane
