#pragma once
// The opponent of the capture modes (HealingSpace, Dreamland). It weighs every free cell with
// every card of its hand and plays the heaviest move; among equally heavy moves of one cell the
// card earlier in the hand, among equally heavy cells one drawn at random.
//
// The weight of placing a card in a cell: w4 is ten times the weakest side the card would turn
// toward a cell without a card (999 when it turns none that way), c the number of the player's
// cards it would capture; weight = base(c) + w4, plus attack(c) when attacking, plus defence(c)
// when defending and w4 is at least 30. It attacks when it owns fewer cells than the player less
// one, defends when it owns more, and decides at random when it owns exactly that many.
#include "battle/model/BoardWeightInfo.h"
#include "battle/model/ICardGamePlayer.h"
#include "battle/model/ICardGameRule.h"

#include <array>
#include <memory>

namespace Norvane {

class EasyCardGameAI final : public ICardGamePlayer {
public:
    struct WeightRow {
        int base = 0;
        int attack = 0;
        int defence = 0;
    };
    // By the number of captures, 0 to 4.
    static constexpr std::array<WeightRow, 5> cfg{{{0, 0, 40}, {10, 50, 40}, {98, 0, 0}, {99, 0, 0}, {100, 0, 0}}};
    static constexpr int weight4Base = 10;
    static constexpr int defendsX = 3;
    static constexpr int kNoSideFacesAFreeCell = 999;

    explicit EasyCardGameAI(std::shared_ptr<ICardGameRule> rule);

    void Do(CardGameBoard& chessBoardInfos, std::vector<int>& handCards, int& pos, int& cardId) override;

    // Attack (true) or defence, from the cells of the board of the current call.
    bool CalcNeedAttack() const;
    // The weight of placing cardId in the free cell posId of the board of the current call.
    int GetBoardWeight(int posId, int cardId, bool needAttack) const;
    // Keeps the board and the hand that the two operations above read (Do does this itself).
    void Keep(CardGameBoard& chessBoardInfos, std::vector<int>& handCards);

private:
    std::shared_ptr<ICardGameRule> _ICardGameRule;
    CardGameBoard* _chessBoardInfos = nullptr;
    std::vector<int>* _handCards = nullptr;
};

}  // namespace Norvane
