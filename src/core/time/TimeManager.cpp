/*
 * Holds the server clock's state and applies it to the ServerCalendar conversions. SetServerTime
 * stores a server time with the local realtime at which it arrived, and CurrentTime extrapolates
 * from that pair. Calls that need the zone read it through ServerTimeZoneBaseTime, and the day
 * part and scene calls read their start hours from CoreConstants on each call.
 */
#include "core/time/TimeManager.h"

#include "core/boot/CoreConstants.h"
#include "core/util/Singleton.h"
#include "engine/Time.h"

namespace Norvane {
namespace {

// One instance serves all the static methods, so a change made through one is seen by the others.
class ServerClockState : public Singleton<ServerClockState> {
    NORVANE_SINGLETON(ServerClockState);

public:
    std::int64_t serverTime = 0;
    double lastReceiveST = 0;
    // 0 stands for a zone not set; the first read replaces it with the default.
    int serverBaseTime = 0;

private:
    ServerClockState() = default;
};

}  // namespace

std::int64_t TimeManager::ServerTime() { return ServerClockState::Instance().serverTime; }

double TimeManager::LastReceiveST() { return ServerClockState::Instance().lastReceiveST; }

// The two values belong together: a new server time with an old arrival time would count the
// elapsed seconds twice.
void TimeManager::SetServerTime(std::int64_t serverTime, double receivedAtRealtime) {
    ServerClockState& s = ServerClockState::Instance();
    s.serverTime = serverTime;
    s.lastReceiveST = receivedAtRealtime;
}

int TimeManager::ServerTimeZoneBaseTime() {
    ServerClockState& s = ServerClockState::Instance();
    // The normalised offset is stored back, so this getter writes to the shared state; repeating
    // it changes nothing.
    s.serverBaseTime = ServerCalendar::ServerTimeZoneBaseTime(s.serverBaseTime);
    return s.serverBaseTime;
}

std::int64_t TimeManager::CurrentTime() {
    const ServerClockState& s = ServerClockState::Instance();
    // Until a server time is set, both stored values are 0 and the result is just the whole
    // seconds of realtime, a date in 1970.
    return ServerCalendar::CurrentTime(s.serverTime, s.lastReceiveST, Engine::Time::realtimeSinceStartup());
}

DateTime TimeManager::CurrentDateTime() { return GetCurrentDateTime(CurrentTime()); }

DateTime TimeManager::GetCurrentDateTime(std::int64_t seconds) {
    return ServerCalendar::GetCurrentDateTime(seconds, ServerTimeZoneBaseTime());
}

DateTime TimeManager::GetDate(int year, int month, int days, int hours, int minutes, int seconds) {
    return ServerCalendar::GetDate(year, month, days, hours, minutes, seconds, ServerTimeZoneBaseTime());
}

std::int64_t TimeManager::ConvertDateTimeInt(const DateTime& time) {
    return ServerCalendar::ConvertDateTimeInt(time, ServerTimeZoneBaseTime());
}

DateDiff TimeManager::GetDeltaDate(std::int64_t seconds) {
    // The argument is a target server time, not a length; a target already reached gives a zero
    // duration.
    return ServerCalendar::GetDeltaDate(seconds, CurrentTime());
}

int TimeManager::GetCurrentDayByMonth() { return CurrentDateTime().Day(); }

int TimeManager::GetDayOfWeek(int year, int month, int day) {
    return ServerCalendar::GetDayOfWeek(year, month, day, ServerTimeZoneBaseTime());
}

int TimeManager::GetIndexOfFirstSlotInMonth(int year, int month) {
    return ServerCalendar::GetIndexOfFirstSlotInMonth(year, month, ServerTimeZoneBaseTime());
}

DayPartHours TimeManager::CurrentDayPartHours() {
    // A default-built value supplies the fallback hours, 6, 17 and 19, so they are written only in
    // DayPartHours.
    DayPartHours defaults;
    DayPartHours hours;
    hours.day = CoreConstants::GetInt(CoreConstants::DayStartHour, defaults.day);
    hours.dusk = CoreConstants::GetInt(CoreConstants::DuskStartHour, defaults.dusk);
    hours.night = CoreConstants::GetInt(CoreConstants::NightStartHour, defaults.night);
    return hours;
}

int TimeManager::GetTimePart(int hour) { return ServerCalendar::GetTimePart(hour, CurrentDayPartHours()); }

// The hour is taken in the server's zone, so the part of the day does not depend on the device's
// own time zone.
int TimeManager::GetCurTimePart() { return GetTimePart(CurrentDateTime().Hour()); }

std::string TimeManager::GetCurrentScene(int chrId) { return GetRoomScene(chrId, CurrentDateTime().Hour()); }

std::string TimeManager::GetRoomScene(int chrId, int hours) {
    return ServerCalendar::GetRoomScene(chrId, hours, CurrentDayPartHours());
}

std::string TimeManager::GetCoffeeScene() { return GetCoffeeScene(CurrentDateTime().Hour()); }

std::string TimeManager::GetCoffeeScene(int hours) {
    return ServerCalendar::GetCoffeeScene(hours, CurrentDayPartHours());
}

}  // namespace Norvane
