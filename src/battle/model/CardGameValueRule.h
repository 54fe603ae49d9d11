#pragma once
// The value rule (Cognize and Memory): the two facing sides fight and wear each other down. The
// attacker always loses its attacking side (it becomes 0); a defender whose side was not greater
// loses its side too, a greater one is lowered by the attacker's value. A card with a side at 0 is
// used up and leaves the board when its cell is drawn again. The battle is over when no cell is
// empty, the player has no card left, or the enemy has none left in its deck or on the board; the
// result is the number of enemy cards not beaten.
#include "battle/model/ICardGameRule.h"

namespace Norvane {

class CardGameValueRule : public ICardGameRule {
public:
    int DoRule(CardGameCardBoardInfo& source, int sIdx, CardGameCardBoardInfo& target, int tIdx) override;
    int CheckRule(const CardGameCardBoardInfo& source, int sIdx, const CardGameCardBoardInfo& target,
                  int tIdx) const override;
    int CursorRule(int cursor, const CardGameBoard& chessBoardInfos, const std::vector<int>& playerDeckCards,
                   const std::vector<int>& enemyDeckCards) const override;
    int CheckFinishRule(const CardGameBoard& chessBoardInfos, const std::vector<int>& playerDeckCards,
                        const std::vector<int>& enemyDeckCards) const override;
    int CalcResultRule(bool playerFirst, const CardGameBoard& chessBoardInfos, const std::vector<int>& playerDeckCards,
                       const std::vector<int>& enemyDeckCards) const override;
};

}  // namespace Norvane
