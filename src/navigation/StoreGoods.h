#pragma once
// The store, which the jump hub's goods section reads and moves. Provided by the shop.
#include "core/ports/Ports.h"

#include <memory>

namespace SprotoType {
class ShopData;
}

namespace Norvane {

class StoreGoods {
public:
    static constexpr PortInfo port{"StoreGoods", "shop", PortNeed::Required, {}};
    virtual ~StoreGoods() = default;
    // The store's record with its goods lists; null before the server sent it.
    virtual std::shared_ptr<SprotoType::ShopData> ShopData() = 0;
    // Moves the open store screen to the goods; false when no store screen is open.
    virtual bool JumpTo(int goodsId) = 0;
};

}  // namespace Norvane
