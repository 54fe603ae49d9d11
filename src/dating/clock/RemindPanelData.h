#pragma once
// What the alarm hands the ringing screen: the alarm that rings.
#include "dating/clock/ClockSetting.h"
#include "ui/panels/UIPanelData.h"

#include <optional>

namespace Norvane {

class RemindPanelData : public UIPanelData {
public:
    std::optional<ClockSetting> setting;
};

}  // namespace Norvane
