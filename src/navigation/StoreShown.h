#pragma once
// Whether the store is open: the jump hub then has the open store jump to the goods instead of
// opening it anew. Provided by the shop feature.
#include "core/ports/Ports.h"

namespace Norvane {

class StoreShown {
public:
    static constexpr PortInfo port{"StoreShown", "shop", PortNeed::Required, {}};
    virtual ~StoreShown() = default;
    // Whether the store screen is open.
    virtual bool IsOpen() = 0;
};

}  // namespace Norvane
