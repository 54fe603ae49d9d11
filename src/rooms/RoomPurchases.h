#pragma once
// The shop's purchase pipeline, through which the coffee house sells its card. Provided by the
// shop feature.
#include "core/ports/Ports.h"
#include "sproto/Types.h"

#include <functional>

namespace SprotoType {
class ItemData;
}

namespace Norvane {

class RoomPurchases {
public:
    static constexpr PortInfo port{"RoomPurchases", "shop", PortNeed::Required, {}};
    using Items = sproto::RecordList<SprotoType::ItemData>;
    virtual ~RoomPurchases() = default;
    // Sells the recharge row; `rewarded` runs with the items once the purchase is delivered.
    virtual void Purchase(int rechargeId, std::function<void(const Items& items)> rewarded) = 0;
};

}  // namespace Norvane
