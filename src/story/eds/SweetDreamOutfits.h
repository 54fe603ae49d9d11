#pragma once
// The outfit a sweet dream is played in: the story modes' dream table. Provided by the story modes.
#include "core/ports/Ports.h"

#include <optional>

namespace Norvane {

class SweetDreamOutfits {
public:
    static constexpr PortInfo port{"SweetDreamOutfits", "storymodes", PortNeed::Required, {}};
    virtual ~SweetDreamOutfits() = default;
    // The outfit row (Fashion id) of the sweet dream; none without a dream row.
    virtual std::optional<int> FashionOf(int dreamId) = 0;
};

}  // namespace Norvane
