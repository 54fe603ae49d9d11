#pragma once
// Opens the deep-diving chapters of a character and kind (Level1). Provided by the storymodes
// feature; used by the jump hub (a story card's jump) and the card detail (its card's chapter).
#include "core/ports/Ports.h"

namespace Norvane {

struct OpenDeepDivingChapters {
    static constexpr PortInfo port{"OpenDeepDivingChapters", "storymodes", PortNeed::Required, {}};
    int chrId = 0;
    int type = 0;      // the kind of chapter (ArticleType)
    int cardId = -1;   // a card whose chapter is selected as if tapped; -1: none
    int jumpId = -1;   // the jump hub's card, selected once the page is shown; -1: none
};

}  // namespace Norvane
