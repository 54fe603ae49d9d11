#pragma once
// Open data of the new-topic pop-up: the character and the topic items the reading gave.
#include "ui/panels/UIPanelData.h"
#include "ui/widgets/RewardItem.h"

#include <vector>

namespace Norvane {

class DeepDivingNewTopicPanelData : public UIPanelData {
public:
    int roleId = 0;
    std::vector<RewardItem> topics;
};

}  // namespace Norvane
