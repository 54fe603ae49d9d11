#pragma once
// The open record of the stage pop-up: the stage's mode, the character whose deck (and dream
// fragments) are shown, and the stage.
#include "ui/panels/UIPanelData.h"

namespace Norvane {

class CardGameHealingEntrancePanelData : public UIPanelData {
public:
    int type = -1;
    int chr = -1;
    int missionId = 0;
};

}  // namespace Norvane
