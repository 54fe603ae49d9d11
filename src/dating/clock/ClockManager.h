#pragma once
// The alarm clock: one alarm on the device (the preferences "CLOCK_SETTING" and
// "CLOCK_DAY_RECORD"), scheduled as the local notification 1 through the platform bridge. When
// the notification fires, or when the game starts after the alarm's time without it having rung
// that day, the ringing screen opens (RemindPanel); a one-time alarm is removed as it rings. Ring
// previews and the ringing sound go through the platform bridge too.
//
// The day record holds the date (yyyymmdd) on which the alarm last counted as rung, or the day
// before the day it was set when it may still ring that day. A record of the older form, a day of
// the month (1 to 31), is still read as that day of any month.
//
// Times are the device's local clock (TableEnvironment::LocalNow). Main thread only.
#include "dating/clock/ClockSetting.h"

#include "core/util/Singleton.h"

#include <optional>
#include <string>

namespace Norvane {

class ClockManager : public Singleton<ClockManager> {
    NORVANE_SINGLETON(ClockManager);

public:
    // The start-up check.
    void Init();
    // The stored alarm; none when nothing (or nothing readable, which is then cleared) is stored.
    std::optional<ClockSetting> GetClock();
    // Replaces the alarm, records whether it may still ring today and schedules it.
    void AddClock(const ClockSetting& setting);
    // No alarm, and no notification 1.
    void RemoveClock();
    // A fired notification by id: only "1" rings, and only with a stored alarm.
    void OnNotification(const std::string& idStr);
    static void PlayClockSound(const std::string& sound);
    static void StopClockSound();

    // The device's local date-time now.
    static DateTime LocalNow();
    // yyyymmdd of a date.
    static int DayKey(const DateTime& day);

private:
    ClockManager() = default;
    // The day record counts the alarm as rung on `today`.
    static bool RungOn(int record, const DateTime& today);
};

}  // namespace Norvane
