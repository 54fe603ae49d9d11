#pragma once
// The pure conversions behind the server-aligned clock. Server times are whole seconds since
// 1970-01-01 00:00:00 UTC (64-bit); dates shown to the player are the wall-clock time of the
// server's zone, a fixed offset ahead of UTC (28800 s, UTC+8, unless the server sets another).
// The clock component keeps the state (server time, when it arrived, the zone) and passes it in.
#include "core/time/DateDiff.h"
#include "core/time/DateTime.h"

#include <cstdint>
#include <string>

namespace Norvane {

// The start hours of the parts of the day, from the constants table (day, dusk, night).
struct DayPartHours {
    int day = 6;
    int dusk = 17;
    int night = 19;
};

class ServerCalendar {
public:
    static constexpr int DefaultZoneOffset = 28800;
    static constexpr int64_t DaySeconds = 86400;

    // The zone offset in use: a stored value below 1 means the default.
    static int ServerTimeZoneBaseTime(int stored) { return stored < 1 ? DefaultZoneOffset : stored; }
    // 1970-01-01 00:00:00.
    static DateTime UTCZero();

    // Server seconds now: the last server time plus the real time elapsed since it arrived,
    // truncated toward zero.
    static int64_t CurrentTime(int64_t serverTime, double lastReceiveST, double realtimeNow);

    // The server-zone date of a server time. Times outside the calendar clamp to its ends (logged).
    static DateTime GetCurrentDateTime(int64_t seconds, int zoneOffset = DefaultZoneOffset);
    // The date with these fields taken as UTC, moved into the server zone. Fields that name no
    // date give UTCZero() (logged).
    static DateTime GetDate(int year, int month, int days, int hours, int minutes, int seconds,
                            int zoneOffset = DefaultZoneOffset);
    // The inverse of GetCurrentDateTime (sub-seconds dropped).
    static int64_t ConvertDateTimeInt(const DateTime& time, int zoneOffset = DefaultZoneOffset);
    // The day of a server time as a number: whole days since 1970-01-01 in the zone (before it,
    // negative), so that two times share a day exactly when they share its number.
    static int64_t DayNumber(int64_t seconds, int zoneOffset = DefaultZoneOffset);
    // The server time of the midnight that begins a day number.
    static int64_t StartOfDay(int64_t day, int zoneOffset = DefaultZoneOffset);

    // The duration from now until target; 0 when target is not after now.
    static DateDiff GetDeltaDate(int64_t target, int64_t now);

    // Sunday 0 to Saturday 6 of GetDate(year, month, day, 0, 0, 0).
    static int GetDayOfWeek(int year, int month, int day, int zoneOffset = DefaultZoneOffset);
    // The column of the month's first day in a week grid starting on Monday (Monday 0, Sunday 6).
    static int GetIndexOfFirstSlotInMonth(int year, int month, int zoneOffset = DefaultZoneOffset);
    // "日" for Sunday, "二" to "六" for Tuesday to Saturday, "一" for Monday and anything else.
    static std::string GetDayOfWeekCn(int dayOfWeek);

    // 1 day (day <= hour < dusk), 2 dusk (dusk <= hour < night), 3 night otherwise.
    static int GetTimePart(int hour, const DayPartHours& hours);
    // "Indoor_0{chrId}_day" / "_dusk" / "_night" by the part of the day of the hour.
    static std::string GetRoomScene(int chrId, int hour, const DayPartHours& hours);
    // "Indoor_Cafe_day" / "_dusk" / "_night".
    static std::string GetCoffeeScene(int hour, const DayPartHours& hours);
};

}  // namespace Norvane
