#pragma once
// What the alarm screen hands the ring list: the character and the unlocked ring ids.
#include "ui/panels/UIPanelData.h"

#include <vector>

namespace Norvane {

class RingPanelData : public UIPanelData {
public:
    int character = 0;
    std::vector<int> unlocked;
};

}  // namespace Norvane
