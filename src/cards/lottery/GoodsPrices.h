#pragma once
// What the lottery and the classic draw read of the store: the current price of a goods row.
// Provided by the shop feature, whose goods table it is.
#include "core/ports/Ports.h"

namespace Norvane {

class GoodsPrices {
public:
    static constexpr PortInfo port{"GoodsPrices", "shop", PortNeed::Required, {}};
    virtual ~GoodsPrices() = default;
    // The `priceNow` of the first goods row with that id (0 when there is none).
    virtual int PriceNow(int goodsId) const = 0;
};

}  // namespace Norvane
