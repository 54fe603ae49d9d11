#pragma once
// Opens the card lottery's screen (Level1) once its scene is loaded. Provided by the cards feature;
// used by UGUIHelper::HandleEnterLottery.
#include "core/ports/Ports.h"

namespace Norvane {

struct OpenLotteryScreen {
    static constexpr PortInfo port{"OpenLotteryScreen", "cards", PortNeed::Required, {}};
};

}  // namespace Norvane
