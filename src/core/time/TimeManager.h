#pragma once
// The client's clock aligned with the game server.
//
// The server's time (whole seconds since 1970-01-01 UTC, 64-bit) arrives with every heartbeat
// reply; between replies the clock runs on the engine's real time since start-up, so it is
// independent of the device's clock and zone and keeps running in the background. Dates are the
// wall-clock time of the server's zone (ServerTimeZoneBaseTime, 28800 s ahead of UTC). The parts
// of the day start at the hours of constants 1050, 1051 and 1052 (6, 17 and 19 when the table
// gives none).
//
// The clock state is process-wide and survives a restart (Init and UnInit do nothing). It lives
// in a registered singleton, so a test world starts from 0. The conversions are ServerCalendar's.
// Main thread only.
#include "core/time/DateDiff.h"
#include "core/time/DateTime.h"
#include "core/time/ServerCalendar.h"
#include "core/util/ComponentSingletonProperty.h"
#include "core/util/ISingleton.h"
#include "core/util/ManagerBase.h"

#include <cstdint>
#include <string>

namespace Norvane {

class TimeManager : public ManagerBase, public ISingleton {
public:
    static TimeManager* Instance() { return ComponentSingletonProperty<TimeManager>::Instance(); }

    void OnSingletonInit() override {}
    void Init() {}
    void UnInit() {}

    // ---- state (written only by the heartbeat reply) ----
    static std::int64_t ServerTime();
    // Real time since start-up (seconds) when ServerTime was stored.
    static double LastReceiveST();
    static void SetServerTime(std::int64_t serverTime, double receivedAtRealtime);

    static int ServerTimeZoneBaseTime();
    static DateTime UTCZero() { return ServerCalendar::UTCZero(); }

    // ---- now ----
    static std::int64_t CurrentTime();
    static DateTime CurrentDateTime();
    static DateTime GetUtcTime() { return CurrentDateTime(); }

    // ---- conversions ----
    static DateTime GetCurrentDateTime(std::int64_t seconds);
    static DateTime GetDate(int year, int month, int days, int hours, int minutes, int seconds);
    static std::int64_t ConvertDateTimeInt(const DateTime& time);
    static DateDiff GetDeltaDate(std::int64_t seconds);
    static int GetCurrentDayByMonth();
    static int GetDayOfWeek(int year, int month, int day);
    static int GetIndexOfFirstSlotInMonth(int year, int month);
    static std::string GetDayOfWeekCn(int dayOfWeek) { return ServerCalendar::GetDayOfWeekCn(dayOfWeek); }

    // ---- parts of the day and scene names ----
    static DayPartHours CurrentDayPartHours();
    static int GetTimePart(int hour);
    static int GetCurTimePart();
    static std::string GetCurrentScene(int chrId);
    static std::string GetRoomScene(int chrId, int hours);
    static std::string GetCoffeeScene();
    static std::string GetCoffeeScene(int hours);
};

}  // namespace Norvane
