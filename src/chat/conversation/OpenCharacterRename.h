#pragma once
// Opens the rename pop-up of a character (Level2). Provided by the bonds feature; used by the
// chat screen's rename button.
#include "core/ports/Ports.h"

namespace Norvane {

struct OpenCharacterRename {
    static constexpr PortInfo port{"OpenCharacterRename", "bonds", PortNeed::Required, {}};
    int chrId = 0;
};

}  // namespace Norvane
