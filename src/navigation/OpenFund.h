#pragma once
// Opens the fund screen of a character (Level1). Provided by the shop feature; used by the jump
// hub and the relationship page.
#include "core/ports/Ports.h"

namespace Norvane {

struct OpenFund {
    static constexpr PortInfo port{"OpenFund", "shop", PortNeed::Required, {}};
    int chrId = 0;
};

}  // namespace Norvane
