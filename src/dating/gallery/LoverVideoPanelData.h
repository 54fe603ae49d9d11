#pragma once
// What the sweetheart page and the calendar hand the date replay gallery: the character.
#include "ui/panels/UIPanelData.h"

namespace Norvane {

class LoverVideoPanelData : public UIPanelData {
public:
    int chrId = 0;
};

}  // namespace Norvane
