#pragma once
// Open data of the deep diving result page: the chapter's row, the finish's reward items (as the
// reader hands them over) and the standing-picture dialogue the ending unlocked (0 or below: none).
#include "ui/panels/UIPanelData.h"
#include "ui/widgets/RewardItem.h"

#include <vector>

namespace Norvane {

struct ArticleAttr;

class DeepDivingSettlementPanelData : public UIPanelData {
public:
    const ArticleAttr* articleAttr = nullptr;
    std::vector<RewardItem> items;
    int spId = 0;
};

}  // namespace Norvane
