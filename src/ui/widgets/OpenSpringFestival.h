#pragma once
// Opens the spring festival's hub (Level1). Provided by the festivals feature; used by the jump
// hub and the main screen.
#include "core/ports/Ports.h"

namespace Norvane {

struct OpenSpringFestival {
    static constexpr PortInfo port{"OpenSpringFestival", "festivals", PortNeed::Required, {}};
};

}  // namespace Norvane
