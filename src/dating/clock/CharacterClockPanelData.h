#pragma once
// What the character room hands the alarm screen: the character and the stored alarm at opening
// (ClockManager::GetClock), none when there is none or once the player cancels it.
#include "dating/clock/ClockSetting.h"
#include "ui/panels/UIPanelData.h"

#include <optional>

namespace Norvane {

class CharacterClockPanelData : public UIPanelData {
public:
    int character = 0;
    std::optional<ClockSetting> record;
};

}  // namespace Norvane
