/*
 * Plays a random card from the hand into the centre cell when that cell is free, and skips
 * otherwise.
 */
#include "battle/model/CenterCardGameAI.h"

#include "core/util/IEnumerableExtension.h"

#include <algorithm>

namespace Norvane {

void CenterCardGameAI::Do(CardGameBoard& chessBoardInfos, std::vector<int>& handCards, int& pos, int& cardId) {
    const bool centreFree = chessBoardInfos.size() > kCentre &&
                            chessBoardInfos[kCentre].board_state == CardGameCardBoardInfo::kEmpty;
    if (!centreFree || handCards.empty()) {
        pos = -1;
        cardId = -1;
        return;
    }
    pos = kCentre;
    cardId = IEnumerableExtension::GetRandomItem(handCards);
    // Erases one copy, so duplicates of the drawn card stay in the hand.
    handCards.erase(std::find(handCards.begin(), handCards.end(), cardId));
}

}  // namespace Norvane
