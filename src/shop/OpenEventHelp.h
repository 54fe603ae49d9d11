#pragma once
// Opens the event help pop-up with a text of the text table. Provided by the events feature;
// used by the time-limited packs' help buttons.
#include "core/ports/Ports.h"

namespace Norvane {

struct OpenEventHelp {
    static constexpr PortInfo port{"OpenEventHelp", "events", PortNeed::Required, {}};
    int docId = 0;
};

}  // namespace Norvane
