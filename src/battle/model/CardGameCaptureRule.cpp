/*
 * Settles fights by comparing the two touching sides, and judges the end and the winner from the
 * board and decks passed in. CheckRule only compares, while DoRule applies its answer, so a move
 * can be tested without changing a card. The class keeps no state of its own between calls.
 */
#include "battle/model/CardGameCaptureRule.h"

#include "engine/Log.h"

#include <algorithm>

namespace Norvane {

int CardGameCaptureRule::CheckRule(const CardGameCardBoardInfo& source, int sIdx, const CardGameCardBoardInfo& target,
                                   int tIdx) const {
    // The range tests must come before the casts below, where a side of -1 would become a huge
    // index.
    if (!Opposed(source, target) || !SideInRange(sIdx) || !SideInRange(tIdx)) return 0;
    const int s = source.fightingInfo().fightingData[static_cast<std::size_t>(sIdx)];
    const int t = target.fightingInfo().fightingData[static_cast<std::size_t>(tIdx)];
    // A tie leaves the target alone: 5 against 5 gives 0, 6 against 5 gives 1.
    return t < s ? 1 : 0;
}

int CardGameCaptureRule::DoRule(CardGameCardBoardInfo& source, int sIdx, CardGameCardBoardInfo& target, int tIdx) {
    const int r = CheckRule(source, sIdx, target, tIdx);
    // Only the owner changes; the captured card keeps its place and its sides.
    if (r == 1) target.board_type = source.board_type;
    return r;
}

int CardGameCaptureRule::CursorRule(int cursor, const CardGameBoard&, const std::vector<int>&,
                                    const std::vector<int>&) const {
    return NextCursor(cursor);
}

int CardGameCaptureRule::CheckFinishRule(const CardGameBoard& chessBoardInfos, const std::vector<int>& playerDeckCards,
                                         const std::vector<int>& enemyDeckCards) const {
    // Only kEmpty counts as free, so off-board cells do not keep a battle going.
    const bool full = std::none_of(chessBoardInfos.begin(), chessBoardInfos.end(), [](const CardGameCardBoardInfo& c) {
        return c.board_state == CardGameCardBoardInfo::kEmpty;
    });
    // With a free cell and no card left on either side, the turns would only pass for ever.
    const bool noCardsLeft = playerDeckCards.empty() && enemyDeckCards.empty();
    const int flag = full || noCardsLeft ? 1 : 0;
    Engine::Log::Info("CheckFinishRule {}", flag);
    return flag;
}

int CardGameCaptureRule::CalcResultRule(bool, const CardGameBoard& chessBoardInfos, const std::vector<int>&,
                                        const std::vector<int>&) const {
    const auto owned = std::count_if(chessBoardInfos.begin(), chessBoardInfos.end(), [](const CardGameCardBoardInfo& c) {
        return c.board_type == CardGameCardBoardInfo::kPlayer;
    });
    // A bare majority is not enough: five of nine cells is still kLost.
    const int result = owned >= kCellsToWin ? kWon : kLost;
    Engine::Log::Info("CalcResultRule {}", result);
    return result;
}

}  // namespace Norvane
