#pragma once
// Open data of the panel that announces a newly unlocked function (one road-map node).
#include "ui/panels/UIPanelData.h"

namespace Norvane {

class NewFuncUnlockPanelData : public UIPanelData {
public:
    int rpRewardId = 0;
};

}  // namespace Norvane
