#pragma once
// Opens the total top-up event's screen (Level1). Provided by the events feature; used by the
// jump hub.
#include "core/ports/Ports.h"

namespace Norvane {

struct OpenTotalTopUp {
    static constexpr PortInfo port{"OpenTotalTopUp", "events", PortNeed::Required, {}};
};

}  // namespace Norvane
