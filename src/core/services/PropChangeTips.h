#pragma once
// The tips of the player's changed properties (the shared service's listener of
// OnPlayerPropUpdate, 2003), which queue and show them.
#include "core/events/EventArgs.h"
#include "core/ports/Ports.h"

namespace Norvane {

class CommonProxy;

struct PropChangeTips {
    static constexpr PortInfo port{"PropChangeTips", "mail", PortNeed::Required, {}};
    CommonProxy& proxy;
    const EventArgs& args;  // the event's arguments
};

}  // namespace Norvane
