#pragma once
// The testers' requests on the local server: an item granted (paid as a reward is: diamonds and
// gold into the balances; the reply carries the bag's item operations), a level raised by one
// (pushed as a profile update) and the server's time events. Nothing of a request reaches a file
// or a command: the server only changes the player's bag and level and moves its own time.
//
// The time events (PTestEmitEvent) move the server's clock forward (ServerClock.h), so that what
// follows from the time follows as it would have: "NEW_DAY" and "ACTIVITY_NEW_DAY" to the next
// midnight of the server's zone (every module's day turns), "MAIN_MAP_TIME_SEG_REFRESH" to the
// start of the next part of the day (the hours of the constants 1050, 1051 and 1052 of the
// client's table, which the city map shows). The client learns the new time with its next
// heartbeat. Any other event is refused: the server does not run it.
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/PAddItem.h"
#include "protocol/SprotoType/PTest4TaskCardLevelUp.h"
#include "protocol/SprotoType/PTestEmitEvent.h"

#include <array>
#include <cstdint>

namespace Norvane::GmRules {

struct GmState {
    std::array<int, 3> dayPartHours{6, 17, 19};  // the first hour of each part of the day
};

// The first hours of the parts of the day as the client's constants give them (an hour outside
// 0 to 23 keeps the default).
std::array<int, 3> ReadDayPartHours(LocalServerSetup& setup);

// The start of the next part of the day after `now`.
std::int64_t NextDayPart(std::int64_t now, const std::array<int, 3>& hours);

SprotoType::PTestEmitEvent::response EmitEvent(const SprotoType::PTestEmitEvent::request& req, LocalServerCall& call);
// Refused for no item or a count below 1.
SprotoType::PAddItem::response AddItem(const SprotoType::PAddItem::request& req, LocalServerCall& call);
SprotoType::PTest4TaskCardLevelUp::response RaiseLevel(const SprotoType::PTest4TaskCardLevelUp::request& req,
                                                       LocalServerCall& call);

}  // namespace Norvane::GmRules
