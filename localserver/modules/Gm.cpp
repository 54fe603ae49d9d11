// The local server's side of the testers' requests (GmRules.h): the rules, and the module that
// registers them with the parts of the day of the client's constants.
#include "localserver/modules/GmRules.h"

#include "localserver/ClientTables.h"
#include "localserver/LocalServerState.h"
#include "localserver/PaidItems.h"
#include "localserver/PlayerPushes.h"
#include "localserver/ServerModule.h"

#include "core/boot/CoreConstants.h"
#include "core/time/ServerCalendar.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PUpdatePlayerData.h"
#include "protocol/SprotoType/PlayerData.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace Norvane::GmRules {
namespace {

using namespace SprotoType;

constexpr int kUnknown = 1;  // the error table's "unknown error" row

}  // namespace

// Each slot starts from GmState's default and is overwritten on its own, so one unusable constant
// leaves the other two hours as the table gives them. The slots stay in the order day, dusk,
// night.
std::array<int, 3> ReadDayPartHours(LocalServerSetup& setup) {
    std::array<int, 3> hours = GmState{}.dayPartHours;
    const auto constants = LoadClientTable<ConstData>(setup);
    const int ids[3] = {CoreConstants::DayStartHour, CoreConstants::DuskStartHour, CoreConstants::NightStartHour};
    for (int i = 0; i < 3; ++i)
        if (const int hour = ClientConstant(constants, ids[i]); hour >= 0 && hour < 24) hours[static_cast<std::size_t>(i)] = hour;
    return hours;
}

// Works in seconds from the midnight of the day that holds `now`. With hours 6, 17 and 19, a time
// of 18:00 gives 19:00 the same day.
std::int64_t NextDayPart(std::int64_t now, const std::array<int, 3>& hours) {
    const std::int64_t midnight = ServerCalendar::StartOfDay(ServerCalendar::DayNumber(now));
    // The table's hours need not ascend. Sorting a copy makes the first start found after `now`
    // the nearest one, and the front the earliest of the next day.
    std::array<int, 3> sorted = hours;
    std::sort(sorted.begin(), sorted.end());
    // The comparison is strict, so at exactly 17:00 the answer is 19:00. With >= the clock would
    // be moved to where it already stands.
    for (int hour : sorted)
        if (midnight + hour * 3600 > now) return midnight + hour * 3600;
    // No start is left today: at 20:00 with hours 6, 17 and 19 the result is 06:00 tomorrow.
    return midnight + ServerCalendar::DaySeconds + sorted.front() * 3600;
}

PTestEmitEvent::response EmitEvent(const PTestEmitEvent::request& req, LocalServerCall& call) {
    PTestEmitEvent::response rsp;
    const std::string& event = req.event_name();
    if (event == "NEW_DAY" || event == "ACTIVITY_NEW_DAY") {
        // Day numbers count whole days, so today's plus one names the coming midnight whatever the
        // hour is now.
        call.MoveTimeTo(ServerCalendar::StartOfDay(call.today() + 1));
    } else if (event == "MAIN_MAP_TIME_SEG_REFRESH") {
        call.MoveTimeTo(NextDayPart(call.now(), call.state().Get<GmState>().dayPartHours));
    } else {
        call.Fail(kUnknown, "the local server does not run the event " + event);
        return rsp;
    }
    rsp.set_result(0);
    return rsp;
}

PAddItem::response AddItem(const PAddItem::request& req, LocalServerCall& call) {
    PAddItem::response rsp;
    if (req.item_id() <= 0 || req.count() <= 0) {
        call.Fail(kNoSuchItem, "no such item or count");  // the ledger's "no such item"
        return rsp;
    }
    // PayItems records the bag's changes in this list through the pointer, so it has to run before
    // the list goes into the reply.
    auto ops = NewItemOps();
    PayItems(call, ItemsOf(req.item_id(), req.count()), 1, &ops);
    rsp.set_result(0);
    rsp.set_data(ops);
    return rsp;
}

PTest4TaskCardLevelUp::response RaiseLevel(const PTest4TaskCardLevelUp::request&, LocalServerCall& call) {
    auto& player = *call.state().player;
    player.set_level(player.level() + 1);
    // The push carries a new record with just the level set, not the player's whole record.
    auto data = std::make_shared<PlayerData>();
    data->set_level(player.level());
    PushPlayerChange(call, data);
    PTest4TaskCardLevelUp::response rsp;
    rsp.set_result(0);
    return rsp;
}

}  // namespace Norvane::GmRules

NORVANE_SERVER_MODULE(Gm, setup) {
    using namespace Norvane::GmRules;
    using namespace SprotoType;
    // EmitEvent reads these hours from the state at each request, so the table is read once, here.
    setup.state().Get<GmState>().dayPartHours = ReadDayPartHours(setup);
    setup.Handle<PTestEmitEvent>(&EmitEvent);
    setup.Handle<PAddItem>(&AddItem);
    setup.Handle<PTest4TaskCardLevelUp>(&RaiseLevel);
}
