#pragma once
// Open data of the panel that announces a newly unlocked function (one road-map node).
#include "ui/panels/UIPanelData.h"

#include <functional>

namespace Norvane {

class NewFuncUnlockPanelData : public UIPanelData {
public:
    int rpRewardId = 0;
    // Runs after the panel has closed through its back button (the pop-up queue sets none).
    std::function<void()> callback;
};

}  // namespace Norvane
