#pragma once
// The rule and the computer opponent of a battle, by the stage's mode. Each call makes a new
// object; the opponent made for a rule keeps it (the easy opponent tests captures with it).
//
//   mode            rule                         opponent
//   HealingSpace 1  CardGameHealingRule          EasyCardGameAI
//   Cognize 2       CardGameGoldFightRule        GoldCardGameAI
//   Memory 3        CardGameExpFightRule         ExpCardGameAI
//   Dreamland 4     CardGameDreamlandFightRule   EasyCardGameAI
//   any other       CardGameHealingRule          EasyCardGameAI
#include "battle/model/ICardGamePlayer.h"
#include "battle/model/ICardGameRule.h"

#include <memory>

namespace Norvane {

class CardGameFactory {
public:
    static std::shared_ptr<ICardGameRule> CreateRule(int type);
    static std::unique_ptr<ICardGamePlayer> CreateAI(int type, std::shared_ptr<ICardGameRule> rule);
};

}  // namespace Norvane
