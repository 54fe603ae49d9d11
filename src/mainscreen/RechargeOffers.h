#pragma once
// What the main screen shows of the recharge state: the event-bag tag and the time-limited pack.
// Provided by the shop.
#include "core/ports/Ports.h"

#include <memory>

namespace SprotoType {
class TimeLimitPackData;
}

namespace Norvane {

class RechargeOffers {
public:
    static constexpr PortInfo port{"RechargeOffers", "shop", PortNeed::Required, {}};
    virtual ~RechargeOffers() = default;
    // The recharge screen's event tab has something to offer.
    virtual bool ActivityTabAvailable() = 0;
    // The time-limited pack; null while none is offered.
    virtual std::shared_ptr<const SprotoType::TimeLimitPackData> TimeLimitPack() = 0;
    // Tells the server the new time-limited pack was seen.
    virtual void TimeLimitPackSeen() = 0;
};

}  // namespace Norvane
