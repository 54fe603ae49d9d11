#pragma once
// The rule of a battle: what a newly placed card does to a neighbour, whose turn comes next, when
// the battle is over and what its result is. Rules hold no state; a battle makes a new one.
//
// Values: cursor 1 the player, 2 the computer, 0 nobody; fight result 0 no fight (the capture
// rule: 1 captured; the value rule: 1 the attacker's side was greater, 2 equal, 3 smaller);
// finish flag 1 over, 0 going on; result: the capture rule 3 won, 1 lost; the value rule the
// number of enemy cards not beaten. The decks are the cards not yet placed.
#include "battle/model/CardGameCardBoardInfo.h"

#include <vector>

namespace Norvane {

class ICardGameRule {
public:
    virtual ~ICardGameRule() = default;

    // The fight between side sIdx of the placed card in source and side tIdx of the card in
    // target (a neighbour); changes the records as the rule says and returns the fight result.
    virtual int DoRule(CardGameCardBoardInfo& source, int sIdx, CardGameCardBoardInfo& target, int tIdx) = 0;
    // The same result without changing anything.
    virtual int CheckRule(const CardGameCardBoardInfo& source, int sIdx, const CardGameCardBoardInfo& target,
                          int tIdx) const = 0;
    // Whose turn comes after the turn of cursor.
    virtual int CursorRule(int cursor, const CardGameBoard& chessBoardInfos, const std::vector<int>& playerDeckCards,
                           const std::vector<int>& enemyDeckCards) const = 0;
    // Asked after every turn.
    virtual int CheckFinishRule(const CardGameBoard& chessBoardInfos, const std::vector<int>& playerDeckCards,
                                const std::vector<int>& enemyDeckCards) const = 0;
    // Asked once, when the battle is over (playerFirst is not used).
    virtual int CalcResultRule(bool playerFirst, const CardGameBoard& chessBoardInfos,
                               const std::vector<int>& playerDeckCards,
                               const std::vector<int>& enemyDeckCards) const = 0;

protected:
    // The test both families make first: no fight against a card of the attacker's own side, or
    // against a target without a card's owner (none or a drop preview).
    static bool Opposed(const CardGameCardBoardInfo& source, const CardGameCardBoardInfo& target) {
        return source.board_type != target.board_type && target.board_type != CardGameCardBoardInfo::kNone &&
               target.board_type != CardGameCardBoardInfo::kDropPreview;
    }
    static int NextCursor(int cursor) { return cursor == 1 ? 2 : cursor == 2 ? 1 : 0; }
    static bool SideInRange(int side) { return side >= 0 && side < 4; }
};

}  // namespace Norvane
