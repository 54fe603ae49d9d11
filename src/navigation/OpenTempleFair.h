#pragma once
// Opens the temple fair's hub (Level1). Provided by the festivals feature; used by the big map's
// fair place and the jump hub.
#include "core/ports/Ports.h"

namespace Norvane {

struct OpenTempleFair {
    static constexpr PortInfo port{"OpenTempleFair", "festivals", PortNeed::Required, {}};
};

}  // namespace Norvane
