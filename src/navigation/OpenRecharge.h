#pragma once
// Opens the top-up screen (Level1) at a row of the recharge table (the jump row's target).
// Provided by the shop feature; used by the jump hub.
#include "core/ports/Ports.h"

namespace Norvane {

struct OpenRecharge {
    static constexpr PortInfo port{"OpenRecharge", "shop", PortNeed::Required, {}};
    int jumpId = 0;
};

}  // namespace Norvane
