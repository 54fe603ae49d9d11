#pragma once
// The date events, a family of the shared CommonProxy: per romanceable character the server's
// date-event records (booked and played dates, memorial days, gifts, special events), fetched at
// login and merged from the push 20026, the date requests (may the player invite the character on
// a day, book, cancel, which special dates are activated, the character refuses) and the day
// questions of the dating screens. Days are the server's calendar (UTC+8, TimeManager).
//
//   CommonDateEvents::RequestCanDate(chr, dayStart, [](const ActivedList& actived) { ... });
//   CommonDateEvents::RequestDate(chr, eventId, time, [] { /* the reply came, whatever its result */ });
//   auto today = CommonDateEvents::GetDateByDay(chr, 2024, 5, 1);
//
// The calls without a service argument use the registered CommonProxy (nothing, false or an
// empty list without one). A character without a list (before login, or an id outside 1 to 4)
// has no records; a push for it starts its list. Install binds the family's login request and
// push into CommonProxy's seams. Main thread only.
#include "net/RpcHandlers.h"

#include <functional>
#include <memory>
#include <vector>

namespace SprotoType {
class DateEventData;
class DateEventActived;
}  // namespace SprotoType

namespace Norvane {

class CommonProxy;

class CommonDateEvents {
public:
    using DateEventList = std::vector<std::shared_ptr<SprotoType::DateEventData>>;
    using ActivedList = std::vector<std::shared_ptr<SprotoType::DateEventActived>>;
    static constexpr int kSecondsPerDay = 86'400;
    // Records in these states are in no day list.
    static constexpr int kHiddenState1 = 3, kHiddenState2 = 5;
    // A played date: its replay is unlocked.
    static constexpr int kPlayedState = 4;
    static constexpr const char* kCancelledToast = "约会已取消~";

    static void Install();
    static CommonProxy* Common();

    // PGetDateEvents: on success the character's list becomes the reply's, then the callback.
    static void RequestDateEvent(CommonProxy& proxy, int chrId, std::function<void()> callback = {});
    static void RequestDateEvent(int chrId, std::function<void()> callback = {});
    // PCanDate for the day whose midnight is `event_time`: on success the reply's activated list.
    static void RequestCanDate(int chrId, std::int64_t event_time, std::function<void(const ActivedList&)> callback);
    // PDateEvent: the callback runs once when the reply arrives, whatever its result.
    static void RequestDate(int chrId, int eventDataId, std::int64_t time, std::function<void()> callback);
    // PCancelDateEvent: on success the toast "约会已取消~".
    static void RequestCancelDate(int chrId);
    // PGetActivedDateEvent: on success _ActivedEvents becomes the reply's list, then the callback.
    static void RequestActivedEvents(int chrId, std::function<void()> callback);
    // PChrRefuseDating: the callback runs once when the reply arrives, whatever its result.
    static void RequestRefusedDate(int chrId, std::function<void()> callback);

    // The push: each record replaces the first stored record of its id (id 0 is never matched)
    // or is appended; then OnDateEventUpdate (2050) once.
    static RecordPtr OnUpdateDateEventData(CommonProxy& proxy, const RecordPtr& push);

    // The character's stored list itself (empty when there is none).
    static const DateEventList& GetDateEventByChrId(const CommonProxy& proxy, int chrId);
    static const DateEventList& GetDateEventByChrId(int chrId);
    // The shown records of that server-calendar day: event_time in (midnight, midnight + 86400],
    // states 3 and 5 left out, in stored order.
    static DateEventList GetDateByDay(const CommonProxy& proxy, int chrId, int year, int month, int day);
    static DateEventList GetDateByDay(int chrId, int year, int month, int day);
    // The date scene of dialogue spdId has been played with the character (a record in state 4
    // of one of the dialogue's date events).
    static bool CheckLoverVideoState(const CommonProxy& proxy, int chrId, int spdId);
    static bool CheckLoverVideoState(int chrId, int spdId);
    // The last fetched activated list holds that date event.
    static bool CheckActivedDateEvents(const CommonProxy& proxy, int dateEventId);
    static bool CheckActivedDateEvents(int dateEventId);
};

}  // namespace Norvane
