#pragma once
// The open data of the couple nickname editor: the character renamed.
#include "ui/panels/UIPanelData.h"

namespace Norvane {

class ChangeChrNamePanelData : public UIPanelData {
public:
    int chrId = 1;
};

}  // namespace Norvane
