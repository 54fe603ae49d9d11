/*
 * Maps a stage's mode number to a new rule and a new opponent, where a number that names no mode
 * matches no case and ends at the return after the switch.
 */
#include "battle/model/CardGameFactory.h"

#include "battle/data/MissionType.h"
#include "battle/model/CardGameDreamlandFightRule.h"
#include "battle/model/CardGameExpFightRule.h"
#include "battle/model/CardGameGoldFightRule.h"
#include "battle/model/CardGameHealingRule.h"
#include "battle/model/EasyCardGameAI.h"
#include "battle/model/ExpCardGameAI.h"
#include "battle/model/GoldCardGameAI.h"

namespace Norvane {

std::shared_ptr<ICardGameRule> CardGameFactory::CreateRule(int type) {
    switch (static_cast<MissionType>(type)) {
    case MissionType::Cognize: return std::make_shared<CardGameGoldFightRule>();
    case MissionType::Memory: return std::make_shared<CardGameExpFightRule>();
    case MissionType::Dreamland: return std::make_shared<CardGameDreamlandFightRule>();
    case MissionType::HealingSpace: break;
    }
    // Standing after the switch, this serves both HealingSpace and unknown numbers such as 9, so
    // no call returns null.
    return std::make_shared<CardGameHealingRule>();
}

// The rule is taken by value and moved on, so a caller that keeps its own pointer shares one rule
// object with the opponent.
std::unique_ptr<ICardGamePlayer> CardGameFactory::CreateAI(int type, std::shared_ptr<ICardGameRule> rule) {
    switch (static_cast<MissionType>(type)) {
    case MissionType::Cognize: return std::make_unique<GoldCardGameAI>(std::move(rule));
    case MissionType::Memory: return std::make_unique<ExpCardGameAI>(std::move(rule));
    case MissionType::HealingSpace:
    case MissionType::Dreamland: break;
    }
    return std::make_unique<EasyCardGameAI>(std::move(rule));
}

}  // namespace Norvane
