#pragma once
// What the sweetheart page hands the date calendar: the character (1 to 4).
#include "ui/panels/UIPanelData.h"

namespace Norvane {

class DateCalenderPanelData : public UIPanelData {
public:
    int chrId = 0;
};

}  // namespace Norvane
