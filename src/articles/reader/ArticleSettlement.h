#pragma once
// What the reader hands to the deep-diving settlement screen when a reading is finished (in
// EntryArgs::data of FeatureEntry::Open("DeepDivingSettlementPanel")): the card, the reward items
// and the standing-picture dialogue to play (0 for none).
#include "ui/widgets/FeatureEntry.h"

#include <vector>

namespace Norvane {

struct ArticleSettlement {
    int articleAttrId = 0;
    std::vector<RewardItem> items;
    int spId = 0;
};

}  // namespace Norvane
