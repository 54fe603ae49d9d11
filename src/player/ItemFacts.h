#pragma once
// What the player layer's badge conditions read of the bag. Provided by the items feature.
#include "core/ports/Ports.h"

namespace Norvane {

class ItemFacts {
public:
    static constexpr PortInfo port{"ItemFacts", "items", PortNeed::Required, {}};
    virtual ~ItemFacts() = default;
    // The total count of an item over the bag (0 without the bag).
    virtual int Count(int itemId) = 0;
};

}  // namespace Norvane
