// The local server's side of the testers' requests: an item granted (paid as a reward is:
// diamonds and gold into the balances; the reply carries the bag's item operations), a level raised by one (pushed as a profile update
// before the reply) and the server's time events. Nothing of a request reaches a file or a
// command: the server only changes the player's bag and level and moves its own time.
//
// The time events (PTestEmitEvent) move the server's clock forward (ServerClock.h), so that what
// follows from the time follows as it would have: "NEW_DAY" and "ACTIVITY_NEW_DAY" to the next
// midnight of the server's zone (every module's day turns), "MAIN_MAP_TIME_SEG_REFRESH" to the
// start of the next part of the day (the hours of the constants 1050, 1051 and 1052 of the
// client's table, which the city map shows). The client learns the new time with its next
// heartbeat. Any other event is refused: the server does not run it.
#include "localserver/ClientTables.h"
#include "localserver/LocalServerState.h"
#include "localserver/PaidItems.h"
#include "localserver/ServerModule.h"

#include "core/boot/CoreConstants.h"
#include "core/time/ServerCalendar.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PAddItem.h"
#include "protocol/SprotoType/PTest4TaskCardLevelUp.h"
#include "protocol/SprotoType/PTestEmitEvent.h"
#include "protocol/SprotoType/PUpdatePlayerData.h"
#include "protocol/SprotoType/PlayerData.h"

#include <algorithm>
#include <array>

namespace {

using namespace SprotoType;
using Norvane::LocalServerCall;
using Norvane::ServerCalendar;

constexpr int kUnknown = 1;      // the error table's "unknown error" row
constexpr int kNoSuchItem = 40;  // the error table's item row

struct GmState {
    std::array<int, 3> dayPartHours{6, 17, 19};  // the first hour of each part of the day
};

// The start of the next part of the day after `now`.
std::int64_t NextDayPart(std::int64_t now, const std::array<int, 3>& hours) {
    const std::int64_t midnight = ServerCalendar::StartOfDay(ServerCalendar::DayNumber(now));
    std::array<int, 3> sorted = hours;
    std::sort(sorted.begin(), sorted.end());
    for (int hour : sorted)
        if (midnight + hour * 3600 > now) return midnight + hour * 3600;
    return midnight + ServerCalendar::DaySeconds + sorted.front() * 3600;
}

}  // namespace

NORVANE_SERVER_MODULE(Gm, setup) {
    {
        const auto constants = Norvane::LoadClientTable<Norvane::ConstData>(setup);
        auto& hours = setup.state().Get<GmState>().dayPartHours;
        const int ids[3] = {Norvane::CoreConstants::DayStartHour, Norvane::CoreConstants::DuskStartHour,
                            Norvane::CoreConstants::NightStartHour};
        for (int i = 0; i < 3; ++i)
            if (const int hour = Norvane::ClientConstant(constants, ids[i]); hour >= 0 && hour < 24) hours[i] = hour;
    }

    setup.Handle<PTestEmitEvent>([](const PTestEmitEvent::request& req, LocalServerCall& call) {
        PTestEmitEvent::response rsp;
        const std::string& event = req.event_name();
        if (event == "NEW_DAY" || event == "ACTIVITY_NEW_DAY") {
            call.MoveTimeTo(ServerCalendar::StartOfDay(call.today() + 1));
        } else if (event == "MAIN_MAP_TIME_SEG_REFRESH") {
            call.MoveTimeTo(NextDayPart(call.now(), call.state().Get<GmState>().dayPartHours));
        } else {
            call.Fail(kUnknown, "the local server does not run the event " + event);
            return rsp;
        }
        rsp.set_result(0);
        return rsp;
    });

    setup.Handle<PAddItem>([](const PAddItem::request& req, LocalServerCall& call) {
        PAddItem::response rsp;
        if (req.item_id() <= 0 || req.count() <= 0) {
            call.Fail(kNoSuchItem, "no such item or count");
            return rsp;
        }
        auto ops = Norvane::NewItemOps();
        auto item = std::make_shared<ItemData>();
        item->set_item_id(req.item_id());
        item->set_count(req.count());
        Norvane::PayItems(call, std::make_shared<std::vector<std::shared_ptr<ItemData>>>(1, item), 1, &ops);
        rsp.set_result(0);
        rsp.set_data(ops);
        return rsp;
    });

    setup.Handle<PTest4TaskCardLevelUp>([](const PTest4TaskCardLevelUp::request&, LocalServerCall& call) {
        auto& player = *call.state().player;
        player.set_level(player.level() + 1);
        auto data = std::make_shared<PlayerData>();
        data->set_level(player.level());
        PUpdatePlayerData::request push;
        push.set_data(data);
        call.Push<PUpdatePlayerData>(push);
        PTest4TaskCardLevelUp::response rsp;
        rsp.set_result(0);
        return rsp;
    });
}
