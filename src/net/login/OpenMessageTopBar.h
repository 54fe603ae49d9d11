#pragma once
// Opens the message bar at the top of the screen (the chat feature's MessageTopBarPanel on
// AlwayTop) as the player enters the game.
#include "core/ports/Ports.h"

namespace Norvane {

struct OpenMessageTopBar {
    static constexpr PortInfo port{"OpenMessageTopBar", "chat", PortNeed::Required, {}};
};

}  // namespace Norvane
