#pragma once
// Opens the birthday event of a character's type (Level1) by the event's id. Provided by the
// festivals feature; used by the event list's birthday rows.
#include "core/ports/Ports.h"

namespace Norvane {

struct OpenCharacterBirthday {
    static constexpr PortInfo port{"OpenCharacterBirthday", "festivals", PortNeed::Required, {}};
    int eventId = 0;
};

}  // namespace Norvane
