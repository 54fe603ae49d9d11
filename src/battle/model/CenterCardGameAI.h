#pragma once
// The opponent of the value modes (Cognize, Memory), where an enemy card can stand only in the
// centre cell: while the centre is free it plays a card of its hand drawn at random there,
// otherwise it skips.
#include "battle/model/ICardGamePlayer.h"
#include "battle/model/ICardGameRule.h"

#include <memory>

namespace Norvane {

class CenterCardGameAI : public ICardGamePlayer {
public:
    static constexpr int kCentre = 4;

    // The rule is not used.
    explicit CenterCardGameAI(std::shared_ptr<ICardGameRule> /*rule*/) {}

    void Do(CardGameBoard& chessBoardInfos, std::vector<int>& handCards, int& pos, int& cardId) override;
};

}  // namespace Norvane
