#pragma once
// Opens the goal board (Level2, faded in) from the information bar's goal card. Provided by the
// player feature.
#include "core/ports/Ports.h"

namespace Norvane {

struct OpenGoalBoard {
    static constexpr PortInfo port{"OpenGoalBoard", "player", PortNeed::Required, {}};
};

}  // namespace Norvane
