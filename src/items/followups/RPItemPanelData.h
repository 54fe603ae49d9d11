#pragma once
// Open data of the relationship points screen shown after a gift (a later feature's panel,
// opened through its entry, ItemFollowUps.h).
#include "ui/panels/UIPanelData.h"

namespace Norvane {

class RPItemPanelData : public UIPanelData {
public:
    int chr = 0;   // the gift's character
    int rare = 0;  // the gift's rarity
    int rp = 0;    // the character's relationship points
};

}  // namespace Norvane
