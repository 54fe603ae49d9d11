#pragma once
// The capture rule (HealingSpace and Dreamland): a strictly greater side takes the neighbouring
// card over; side values never change. The battle is over when no cell is empty, or when neither
// side has a card left to place; the player wins by owning at least six of the nine cells.
#include "battle/model/ICardGameRule.h"

namespace Norvane {

class CardGameCaptureRule : public ICardGameRule {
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

    // The cells the player needs for a win.
    static constexpr int kCellsToWin = 6;
    static constexpr int kWon = 3;
    static constexpr int kLost = 1;
};

}  // namespace Norvane
