#pragma once
// The open record of the healing space when a card is named (the card info pop-up's jump): the
// card to show. The card info pop-up opens the space by name ("CardGameHealingSpacePanel").
#include "ui/panels/UIPanelData.h"

namespace Norvane {

class CardGameHealingSpacePanelData : public UIPanelData {
public:
    int cardId = -1;
};

}  // namespace Norvane
