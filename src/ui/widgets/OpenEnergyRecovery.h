#pragma once
// Opens the energy recovery screen (Level2) from the information bar's energy button. Provided by
// the mail feature.
#include "core/ports/Ports.h"

namespace Norvane {

struct OpenEnergyRecovery {
    static constexpr PortInfo port{"OpenEnergyRecovery", "mail", PortNeed::Required, {}};
};

}  // namespace Norvane
