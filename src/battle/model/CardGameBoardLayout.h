#pragma once
// Which cells of the board take part in a battle of each mode and which card sides are shown
// locked, and the board a battle starts with. The locked sides of a mode are the sides that face
// off-board cells in its layout; they are only drawn, no rule reads them.
//
//   mode            layout               locked sides    on the board at the start
//   HealingSpace 1  ChessBoardConfig1    CardBanCfg1     nothing
//   Cognize 2       ChessBoardConfig2    CardBanCfg2     the enemy deck's first card on cell 4
//   Memory 3        ChessBoardConfig3    CardBanCfg3     the enemy deck's first card on cell 4
//   Dreamland 4     ChessBoardConfig1    CardBanCfg1     nothing
#include "battle/model/CardGameCardBoardInfo.h"

#include <array>
#include <vector>

namespace Norvane {

class CardGameBoardLayout {
public:
    // Starting cell states, cell 0 to 8: 1 on the board (empty), -1 off the board.
    static constexpr std::array<int, 9> ChessBoardConfig1{1, 1, 1, 1, 1, 1, 1, 1, 1};
    static constexpr std::array<int, 9> ChessBoardConfig2{-1, 1, -1, -1, 1, -1, -1, 1, -1};  // middle column
    static constexpr std::array<int, 9> ChessBoardConfig3{-1, -1, -1, 1, 1, 1, -1, -1, -1};  // middle row
    // Locked sides in side order (up, right, down, left): 1 locked, -1 open.
    static constexpr std::array<int, 4> CardBanCfg1{-1, -1, -1, -1};
    static constexpr std::array<int, 4> CardBanCfg2{-1, 1, -1, 1};
    static constexpr std::array<int, 4> CardBanCfg3{1, -1, 1, -1};

    // The layout and the locked sides of a mode; null for a mode outside 1 to 4.
    static const std::array<int, 9>* LayoutOf(int mode);
    static const std::array<int, 4>* LockedSidesOf(int mode);

    // The board a battle of the mode starts with, and its working enemy deck: a copy of the enemy
    // deck, without the card put on cell 4 in modes 2 and 3 (its first occurrence). False
    // (logged, nothing built) for a mode without a layout and, in modes 2 and 3, an empty enemy deck.
    static bool CreateBoard(int mode, const std::vector<int>& enemyDeck, CardGameBoard& board,
                            std::vector<int>& workingEnemyDeck);
};

}  // namespace Norvane
