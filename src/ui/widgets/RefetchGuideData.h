#pragma once
// Fetches the guides' state again after an article finished from its card, which may have
// completed a guide step. Provided by the guide feature.
#include "core/ports/Ports.h"

namespace Norvane {

struct RefetchGuideData {
    static constexpr PortInfo port{"RefetchGuideData", "guide", PortNeed::Required, {}};
};

}  // namespace Norvane
