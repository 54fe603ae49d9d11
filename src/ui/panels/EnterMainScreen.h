#pragma once
// Leaves the login screen for the main screen once the main scene is in (UIRoot). Provided by the
// main-screen feature.
#include "core/ports/Ports.h"

namespace Norvane {

struct EnterMainScreen {
    static constexpr PortInfo port{"EnterMainScreen", "mainscreen", PortNeed::Required, {}};
};

}  // namespace Norvane
