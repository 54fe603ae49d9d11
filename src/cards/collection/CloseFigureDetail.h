#pragma once
// Closes the figure detail a card's detail was opened over (before the card's own detail opens in
// its place). Provided by the bonds feature, which holds the figures shelf.
#include "core/ports/Ports.h"

namespace Norvane {

struct CloseFigureDetail {
    static constexpr PortInfo port{"CloseFigureDetail", "bonds", PortNeed::Required, {}};
};

}  // namespace Norvane
