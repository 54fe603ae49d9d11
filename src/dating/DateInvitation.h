#pragma once
// The invitation of a day, as the sweetheart page and the calendar start it: refused with Doc 1513
// while the character's date cool-down lasts past `event_time`; otherwise the server is asked
// whether the day is free, and with its permission the date player opens on Level2 with the
// character's invitation dialogue (constant 7007 + character) for that day.
#include "dating/TimeObj.h"

#include <cstdint>

namespace Norvane {

class DateInvitation {
public:
    static constexpr int kCooldownDoc = 1513;

    // False when the cool-down refused it (the toast shown), true when the request went out.
    static bool Invite(int chrId, std::int64_t event_time, const TimeObj& day);
    // The end of the character's date cool-down (Unix seconds; 0 without a record).
    static std::int64_t DateCd(int chrId);
};

}  // namespace Norvane
