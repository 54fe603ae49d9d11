#pragma once
// Follows a jump row (the jump hub decides the screen it leads to), opening the hub at `level`.
// Provided by the navigation feature; used by the scene's jump button (JumpHelp), the goal cards
// and the information bar's diamond shortcut.
#include "core/ports/Ports.h"
#include "ui/panels/UILevel.h"

namespace Norvane {

struct OpenCommonJump {
    static constexpr PortInfo port{"OpenCommonJump", "navigation", PortNeed::Required, {}};
    int skipId = 0;
    UILevel level = UILevel::Level3;  // jump buttons sit in screens and pop-ups: the hub opens above them
};

}  // namespace Norvane
