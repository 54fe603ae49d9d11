#pragma once
// The rule, the computer opponent and the fight animator of a battle, by the stage's mode. Each
// call makes a new object; the opponent made for a rule keeps it (the easy opponent tests
// captures with it).
//
//   mode            rule                         opponent          fight animator
//   HealingSpace 1  CardGameHealingRule          EasyCardGameAI    FightingRule1Animator
//   Cognize 2       CardGameGoldFightRule        GoldCardGameAI    FightingRule2Animator
//   Memory 3        CardGameExpFightRule         ExpCardGameAI     FightingRule2Animator
//   Dreamland 4     CardGameDreamlandFightRule   EasyCardGameAI    FightingRule1Animator
//   any other       CardGameHealingRule          EasyCardGameAI    FightingRule1Animator
//
// The animators are views: CreateFightingAnimator is defined with them
// (views/CardGameFactoryAnimator.cpp), so the model's own files include no view.
#include "battle/model/ICardGamePlayer.h"
#include "battle/model/ICardGameRule.h"

#include <memory>

namespace Norvane {

class IFightingAnimator;

class CardGameFactory {
public:
    static std::shared_ptr<ICardGameRule> CreateRule(int type);
    static std::unique_ptr<ICardGamePlayer> CreateAI(int type, std::shared_ptr<ICardGameRule> rule);
    static std::shared_ptr<IFightingAnimator> CreateFightingAnimator(int type);
};

}  // namespace Norvane
