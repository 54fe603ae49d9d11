#pragma once
// Opens the first top-up offer (Level2) in the main screen's arrival pop-ups, which go on once it
// is closed. Provided by the shop feature.
#include "core/ports/Ports.h"

#include <functional>

namespace Norvane {

struct OpenFirstTopUp {
    static constexpr PortInfo port{"OpenFirstTopUp", "shop", PortNeed::Required, {}};
    std::function<void()> closed;  // once, when the offer's screen is closed or hidden (at once if it did not open)
};

}  // namespace Norvane
