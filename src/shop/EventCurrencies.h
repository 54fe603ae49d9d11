#pragma once
// The event currencies (type 10 and above, one event's) that the event shops' price tags show:
// the currency's icon and the player's count, from the event list. Provided by the events
// feature.
#include "core/ports/Ports.h"

#include <string>

namespace Norvane {

class EventCurrencies {
public:
    static constexpr PortInfo port{"EventCurrencies", "events", PortNeed::Required, {}};
    virtual ~EventCurrencies() = default;
    // The icon of the event's currency of that type; empty when the event has none.
    virtual std::string Icon(int activityId, int currencyType) = 0;
    // The player's count of it; 0 when the event has none.
    virtual int Count(int activityId, int currencyType) = 0;
};

}  // namespace Norvane
