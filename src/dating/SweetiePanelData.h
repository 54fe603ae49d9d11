#pragma once
// What the main screen hands the sweetheart page: the character (1 to 4).
#include "ui/panels/UIPanelData.h"

namespace Norvane {

class SweetiePanelData : public UIPanelData {
public:
    int chrId = 0;
};

}  // namespace Norvane
