/*
 * Keeps the single alarm in two saved preferences, the setting and the day it last rang, and
 * mirrors it in a system notification. AddClock writes all three. A notification reaches
 * OnNotification, which opens the reminder and marks today as rung; Init uses the same path at
 * start-up for an alarm whose time passed today without ringing.
 */
#include "dating/clock/ClockManager.h"

#include "dating/clock/RemindPanel.h"
#include "dating/clock/RemindPanelData.h"
#include "dating/tables/ClockRingModel.h"

#include "core/platform/AndroidMgr.h"
#include "core/platform/NotificationMgr.h"
#include "core/util/StringHelper2.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "tables/CharacterModel.h"
#include "tables/TableEnvironment.h"
#include "ui/panels/UIMgr.h"
#include "ui/resources/LocalSaveTag.h"

#include <ctime>

namespace Norvane {
namespace {

constexpr int kClockId = NotificationMgr::NOTIFICATION_TAG_CLOCK;

DateTime At(const DateTime& day, int hour, int minute) {
    return DateTime::FromCivil(day.Year(), day.Month(), day.Day(), hour, minute, 0).value_or(day);
}

// Used to write a day record that does not count as today, so the alarm may still ring.
DateTime DayBefore(const DateTime& day) { return day.TryAddSeconds(-86'400).value_or(day); }

}  // namespace

DateTime ClockManager::LocalNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(TableEnvironment::LocalNow());
    std::tm local{};
    localtime_r(&now, &local);
    return DateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                               local.tm_sec)
        .value_or(DateTime{});
}

int ClockManager::DayKey(const DateTime& day) { return day.Year() * 10'000 + day.Month() * 100 + day.Day(); }

// A full key such as 20240515 matches that one day; an old value such as 15 matches the 15th of
// any month.
bool ClockManager::RungOn(int record, const DateTime& today) {
    // The older form kept only the day of the month.
    if (record >= 1 && record <= 31) return record == today.Day();
    return record == DayKey(today);
}

std::optional<ClockSetting> ClockManager::GetClock() {
    const std::string text = Engine::Preferences::GetString(LocalSaveTag::CLOCK_SETTING, "");
    if (text.empty()) return std::nullopt;
    auto setting = ClockSetting::FromString(text);
    // An unreadable record is no alarm; it goes, so it is not read again.
    if (!setting) Engine::Preferences::SetString(LocalSaveTag::CLOCK_SETTING, "");
    return setting;
}

void ClockManager::RemoveClock() {
    Engine::Preferences::SetString(LocalSaveTag::CLOCK_SETTING, "");
    if (NotificationMgr* n = NotificationMgr::instance()) n->RemoveNotification(kClockId);
}

void ClockManager::AddClock(const ClockSetting& setting) {
    // Clears the previous alarm and its notification, which share one id, before the new ones are
    // set.
    RemoveClock();
    const DateTime now = LocalNow();
    // At 08:00 on 1 May 2024 an alarm for 09:00 records 20240430 and can ring today; one for 07:00
    // records 20240501, so Init leaves it alone until tomorrow.
    const DateTime due = At(now, setting.time.Hour(), setting.time.Minute());
    // Still to come today: it may ring today; already past (its own minute too): today counts as rung.
    Engine::Preferences::SetInt(LocalSaveTag::CLOCK_DAY_RECORD, due >= now ? DayKey(DayBefore(now)) : DayKey(now));
    Engine::Preferences::SetString(LocalSaveTag::CLOCK_SETTING, setting.ToString());
    const ClockRing* ring = ClockRingModel::Instance().GetClockRingById(setting.sound);
    const Character* character = ring ? CharacterModel::Instance().GetCharacterById(ring->chr) : nullptr;
    if (NotificationMgr* n = NotificationMgr::instance())
        n->SetNotification(kClockId, "", setting.time.Hour(), setting.time.Minute(),
                           character ? character->name : std::string(), ring ? ring->name : std::string(),
                           ring ? ring->resName : std::string(), setting.repeat);
    else
        Engine::Log::Warn("[ ClockManager:]no notification service: the alarm rings only at start-up");
}

void ClockManager::OnNotification(const std::string& idStr) {
    int id = 0;
    if (!StringHelper2::TryParseInt(idStr, id) || id != kClockId) return;
    auto setting = GetClock();
    // Without a stored alarm there is nothing to ring.
    if (!setting) {
        Engine::Log::Info("[ ClockManager:]notification {} without an alarm", idStr);
        return;
    }
    // A one-time alarm is removed before the reminder opens; the reminder works from the copy read
    // above.
    if (!setting->repeat) RemoveClock();
    auto data = std::make_shared<RemindPanelData>();
    data->setting = setting;
    UIMgr::OpenPanel<RemindPanel>(UILevel::Level3, data);
    Engine::Preferences::SetInt(LocalSaveTag::CLOCK_DAY_RECORD, DayKey(LocalNow()));
}

void ClockManager::Init() {
    auto setting = GetClock();
    if (!setting) return;
    const DateTime now = LocalNow();
    // Still to come today, so ringing is left to the notification.
    if (At(now, setting->time.Hour(), setting->time.Minute()) >= now) return;
    // Without a saved record yesterday is assumed, so a missed alarm rings rather than being
    // skipped.
    const int record = Engine::Preferences::GetInt(LocalSaveTag::CLOCK_DAY_RECORD, DayKey(DayBefore(now)));
    if (RungOn(record, now)) return;
    OnNotification(std::to_string(kClockId));
    if (!setting->repeat) RemoveClock();
}

void ClockManager::PlayClockSound(const std::string& sound) { AndroidMgr::PlayClockSound(sound); }
void ClockManager::StopClockSound() { AndroidMgr::StopClockSound(); }

}  // namespace Norvane
