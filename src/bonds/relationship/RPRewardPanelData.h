#pragma once
// The open data of the relationship page: the character shown (1 to 4).
#include "ui/panels/UIPanelData.h"

namespace Norvane {

class RPRewardPanelData : public UIPanelData {
public:
    int chrId = 1;
};

}  // namespace Norvane
