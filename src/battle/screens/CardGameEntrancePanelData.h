#pragma once
// The open record of a mode's stage list: the mode shown.
#include "ui/panels/UIPanelData.h"

namespace Norvane {

class CardGameEntrancePanelData : public UIPanelData {
public:
    int type = 0;
};

}  // namespace Norvane
