#pragma once
// Opens the deep-diving sections (Level1). Provided by the storymodes feature; used by
// UGUIHelper::HandleEnterDeepDiving.
#include "core/ports/Ports.h"

namespace Norvane {

struct OpenDeepDivingSection {
    static constexpr PortInfo port{"OpenDeepDivingSection", "storymodes", PortNeed::Required, {}};
};

}  // namespace Norvane
