#pragma once
// What the character room hands the gift screen: the character, the part of the day at opening
// (1 day, 2 dusk, 3 night) and what the room runs once the screen is done.
#include "ui/panels/UIPanelData.h"

#include <functional>

namespace Norvane {

class GivingPresentsPanelData : public UIPanelData {
public:
    int chrId = 0;
    int TimeId = 0;
    std::function<void()> callback;
};

}  // namespace Norvane
