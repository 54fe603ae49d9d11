#pragma once
// Shows the deep-diving settlement of a finished reading (Level1): the card, the reward items and
// the standing-picture dialogue to play (0 for none). Provided by the storymodes feature; used by
// the reader when a reading ends.
#include "core/ports/Ports.h"
#include "ui/widgets/RewardItem.h"

#include <vector>

namespace Norvane {

struct OpenArticleSettlement {
    static constexpr PortInfo port{"OpenArticleSettlement", "storymodes", PortNeed::Required, {}};
    int articleAttrId = 0;
    std::vector<RewardItem> items;
    int spId = 0;
};

}  // namespace Norvane
