#pragma once
// The open record of the card info pop-up: the card and its status in the player's collection
// (CardGameProxy::GetCardState: 0 not yet healed, anything else shown as healed).
#include "ui/panels/UIPanelData.h"

namespace Norvane {

class CardGameCardInfoPanelData : public UIPanelData {
public:
    int state = 0;
    int cardId = 0;
};

}  // namespace Norvane
