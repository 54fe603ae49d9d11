#pragma once
// Follows a jump row (the jump hub decides the screen it leads to). Provided by the navigation
// feature; used by the scene's jump button (JumpHelp) and the goal cards.
#include "core/ports/Ports.h"

namespace Norvane {

struct OpenCommonJump {
    static constexpr PortInfo port{"OpenCommonJump", "navigation", PortNeed::Required, {}};
    int skipId = 0;
};

}  // namespace Norvane
