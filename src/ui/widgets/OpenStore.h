#pragma once
// Opens the store screen (the shop feature's, Level1): at a goods (its page, its detail box) or
// on a page. Provided by the shop feature; used by the jump hub, the classic draw and the main
// screen's shop button.
#include "core/ports/Ports.h"

namespace Norvane {

struct OpenStore {
    static constexpr PortInfo port{"OpenStore", "shop", PortNeed::Required, {}};
    int goodsId = -1;  // -1: no goods
    int page = -1;     // the page tab to show (0 to 4); -1: the goods' page, else the first
    bool fade = false; // fades the screen in (the main screen's shop button)
};

}  // namespace Norvane
