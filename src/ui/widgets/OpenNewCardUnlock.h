#pragma once
// Shows the new-card pop-up of a card the rewards hold (the first card of a reward). Provided by
// the cards feature; used by UGUIHelper::ShowRewardTips.
#include "core/ports/Ports.h"

namespace Norvane {

struct OpenNewCardUnlock {
    static constexpr PortInfo port{"OpenNewCardUnlock", "cards", PortNeed::Required, {}};
    int cardId = 0;
};

}  // namespace Norvane
