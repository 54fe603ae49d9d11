#pragma once
// The card progression module's rules (localserver/modules/Cards.cpp), by name: the level-up with one
// item and with several, the star upgrade and the claim of an achievement reward, on the player's
// story cards, by the rules of the client's tables.
#include "localserver/PaidItems.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/PCardLevelUp.h"
#include "protocol/SprotoType/PCardLevelUpOne.h"
#include "protocol/SprotoType/PCardUpgrade.h"
#include "protocol/SprotoType/PGetCardReward.h"

#include <map>
#include <vector>

namespace Norvane::CardsRules {

// The step from n stars: its gold and items (a CardSection row).
struct StarStep {
    int gold = 0;
    std::map<int, int> items;
};

struct CardsState {
    std::map<int, int> itemExp;                           // level item -> experience per unit
    std::map<int, std::vector<int>> levels;               // rarity -> experience of each level
    std::map<int, std::vector<StarStep>> stars;           // rarity -> step from n stars
    std::map<int, int> rarity;                            // card id -> rarity
    std::map<int, std::map<int, ItemList>> achievements;  // card -> reward key -> items
};

// The error answered for a card the player does not have (the error table's "unknown error").
constexpr int kNoSuchCard = 1;

// So many of one level item spent on a card, for their experience.
SprotoType::PCardLevelUp::response LevelUp(const SprotoType::PCardLevelUp::request& req, LocalServerCall& call);
// The one-key level-up: every item listed spent on the card, nothing taken unless all are held.
SprotoType::PCardLevelUpOne::response LevelUpWithItems(const SprotoType::PCardLevelUpOne::request& req, LocalServerCall& call);
// The next star, at the top level only, for its gold and items.
SprotoType::PCardUpgrade::response UpgradeStar(const SprotoType::PCardUpgrade::request& req, LocalServerCall& call);
// A reached reward (state 1) becomes claimed (2) and pays the Reward row the card's row names for it.
SprotoType::PGetCardReward::response ClaimReward(const SprotoType::PGetCardReward::request& req, LocalServerCall& call);

}  // namespace Norvane::CardsRules
