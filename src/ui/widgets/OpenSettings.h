#pragma once
// Opens the settings screen (Level1, faded in) from the information bar's head. Provided by the
// account feature.
#include "core/ports/Ports.h"

namespace Norvane {

struct OpenSettings {
    static constexpr PortInfo port{"OpenSettings", "account", PortNeed::Required, {}};
};

}  // namespace Norvane
