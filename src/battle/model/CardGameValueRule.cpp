/*
 * Settles one fight between two facing sides and answers the questions a battle asks after a turn.
 * CheckRule compares the sides and changes nothing; DoRule uses its answer to write the losses
 * into both records. The finish and result checks read the board and the decks that the caller
 * passes in, since the rule keeps no state.
 */
#include "battle/model/CardGameValueRule.h"

#include "engine/Log.h"

#include <algorithm>

namespace Norvane {
namespace {

bool HasEnemyCard(const CardGameBoard& board) {
    return std::any_of(board.begin(), board.end(),
                       [](const CardGameCardBoardInfo& c) { return c.board_type == CardGameCardBoardInfo::kEnemy; });
}

}  // namespace

int CardGameValueRule::CheckRule(const CardGameCardBoardInfo& source, int sIdx, const CardGameCardBoardInfo& target,
                                 int tIdx) const {
    // Both tests come before any side is read, so an index outside 0 to 3 ends as "no fight" and
    // not as a read past the array.
    if (!Opposed(source, target) || !SideInRange(sIdx) || !SideInRange(tIdx)) return 0;
    const int s = source.fightingInfo().fightingData[static_cast<std::size_t>(sIdx)];
    const int t = target.fightingInfo().fightingData[static_cast<std::size_t>(tIdx)];
    return s > t ? 1 : s == t ? 2 : 3;
}

int CardGameValueRule::DoRule(CardGameCardBoardInfo& source, int sIdx, CardGameCardBoardInfo& target, int tIdx) {
    const int r = CheckRule(source, sIdx, target, tIdx);
    if (r == 0) return r;
    int& s = source.fightingInfo().fightingData[static_cast<std::size_t>(sIdx)];
    int& t = target.fightingInfo().fightingData[static_cast<std::size_t>(tIdx)];
    // A 5 attacking an 8 gives 3 and leaves the defender 3; a 5 attacking a 5 gives 2 and leaves
    // 0. The attacker's side is cleared last because the subtraction still needs it.
    if (r == 3) {
        t -= s;
    } else {
        t = 0;
    }
    s = 0;
    return r;
}

int CardGameValueRule::CursorRule(int cursor, const CardGameBoard&, const std::vector<int>&,
                                  const std::vector<int>&) const {
    return NextCursor(cursor);
}

int CardGameValueRule::CheckFinishRule(const CardGameBoard& chessBoardInfos, const std::vector<int>& playerDeckCards,
                                       const std::vector<int>& enemyDeckCards) const {
    const bool full = std::none_of(chessBoardInfos.begin(), chessBoardInfos.end(), [](const CardGameCardBoardInfo& c) {
        return c.board_state == CardGameCardBoardInfo::kEmpty;
    });
    // An empty enemy deck is not enough while its last card still stands on the board.
    const bool enemyBeaten = enemyDeckCards.empty() && !HasEnemyCard(chessBoardInfos);
    const int flag = full || playerDeckCards.empty() || enemyBeaten ? 1 : 0;
    Engine::Log::Info("CheckFinishRule {}", flag);
    return flag;
}

int CardGameValueRule::CalcResultRule(bool, const CardGameBoard& chessBoardInfos, const std::vector<int>&,
                                      const std::vector<int>& enemyDeckCards) const {
    const auto onBoard = std::count_if(chessBoardInfos.begin(), chessBoardInfos.end(), [](const CardGameCardBoardInfo& c) {
        return c.board_type == CardGameCardBoardInfo::kEnemy;
    });
    const int result = static_cast<int>(enemyDeckCards.size()) + static_cast<int>(onBoard);
    Engine::Log::Info("CalcResultRule {}", result);
    return result;
}

}  // namespace Norvane
