#pragma once
// Offers the action-point refill (Level3) when a scan costs more than the reader has left.
// Provided by the storymodes feature; used by the reader's scan button.
#include "core/ports/Ports.h"

namespace Norvane {

struct OpenActionPointRefill {
    static constexpr PortInfo port{"OpenActionPointRefill", "storymodes", PortNeed::Required, {}};
};

}  // namespace Norvane
