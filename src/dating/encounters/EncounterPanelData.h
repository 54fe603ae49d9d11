#pragma once
// What the main screen and the sweetheart page hand the encounter screen: the character.
#include "ui/panels/UIPanelData.h"

namespace Norvane {

class EncounterPanelData : public UIPanelData {
public:
    int chr = 0;
};

}  // namespace Norvane
