#pragma once
// A computer opponent: on each of its turns it names one move, a cell and a card of its hand (the
// battle's working enemy deck, every card of it available), or a skip.
#include "battle/model/CardGameCardBoardInfo.h"

#include <vector>

namespace Norvane {

class ICardGamePlayer {
public:
    virtual ~ICardGamePlayer() = default;
    // Sets pos and cardId to the move and removes the card from handCards; or sets both to -1
    // (a skip) and leaves the hand as it is. The board is not changed: the battle places the card.
    virtual void Do(CardGameBoard& chessBoardInfos, std::vector<int>& handCards, int& pos, int& cardId) = 0;
};

}  // namespace Norvane
