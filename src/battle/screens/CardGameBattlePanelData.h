#pragma once
// The open record of the battle screen: the stage and the two decks (Cards ids in deck order),
// which the screen copies and never changes; the enemy's main card when the stage names none.
#include "ui/panels/UIPanelData.h"

#include <vector>

namespace Norvane {

class CardGameBattlePanelData : public UIPanelData {
public:
    int missionId = 0;
    std::vector<int> playerDeckCardLst;
    std::vector<int> enemyDeckCardLst;
    int mainCardId = 0;  // used when the stage's cardsId is -1
};

}  // namespace Norvane
