#pragma once
// Opens the dreams of a character (Level1, without blur). Provided by the storymodes feature;
// used by UGUIHelper::HandleEnterDreamland and the sweetheart page's dream button.
#include "core/ports/Ports.h"

namespace Norvane {

struct OpenDreamMain {
    static constexpr PortInfo port{"OpenDreamMain", "storymodes", PortNeed::Required, {}};
    int chrId = 1;
};

}  // namespace Norvane
