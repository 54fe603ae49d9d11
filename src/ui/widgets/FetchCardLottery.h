#pragma once
// Fetches the card lottery's state (the lottery entry asks before its scene loads). Provided by
// the cards feature; used by UGUIHelper::HandleEnterLottery.
#include "core/ports/Ports.h"

#include <functional>

namespace Norvane {

struct FetchCardLottery {
    static constexpr PortInfo port{"FetchCardLottery", "cards", PortNeed::Required, {}};
    std::function<void()> fetched;  // after a successful reply only
};

}  // namespace Norvane
