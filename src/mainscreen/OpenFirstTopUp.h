#pragma once
// Opens the first top-up offer: at Level2 in the main screen's arrival pop-ups, which go on once
// it is closed, or at Level1 from the main screen's entry. Provided by the shop feature.
#include "core/ports/Ports.h"
#include "ui/panels/UILevel.h"

#include <functional>

namespace Norvane {

struct OpenFirstTopUp {
    static constexpr PortInfo port{"OpenFirstTopUp", "shop", PortNeed::Required, {}};
    std::function<void()> closed;  // once, when the offer's screen is closed or hidden (at once if it did not open)
    UILevel level = UILevel::Level2;
};

}  // namespace Norvane
