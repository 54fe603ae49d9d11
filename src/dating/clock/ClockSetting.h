#pragma once
// One alarm: the character whose voice rings, the ring's tab and id (-1 while none is chosen),
// the time of day (a local device date-time whose date is the day it was last picked) and
// whether it repeats. Stored as indented JSON text with the members "charId", "type", "sound",
// "time" (ISO 8601, "2027-03-10T07:00:00") and "repeat".
#include "core/time/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace Norvane {

class ClockSetting {
public:
    int charId = 0;
    int type = 1;
    int sound = -1;
    DateTime time;
    bool repeat = false;

    // None for the empty text, and for a text that is not a setting (logged).
    static std::optional<ClockSetting> FromString(std::string_view text);
    std::string ToString() const;
};

}  // namespace Norvane
