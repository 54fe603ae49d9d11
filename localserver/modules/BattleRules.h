#pragma once
// The card battle module's rules (localserver/modules/Battle.cpp), by name: the whole state, deck saves,
// the healing and the three modes' reports, task claims, purchases of plays and the day's turn.
#include "localserver/PaidItems.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/DeepHypnosisData.h"
#include "protocol/SprotoType/PCardPurification.h"
#include "protocol/SprotoType/PDHBuyGameNum.h"
#include "protocol/SprotoType/PDHDreamGame.h"
#include "protocol/SprotoType/PDHEXPdGame.h"
#include "protocol/SprotoType/PDHGoldGame.h"
#include "protocol/SprotoType/PGetDeepHypnosisData.h"
#include "protocol/SprotoType/PGetTaskRewards.h"
#include "protocol/SprotoType/PSaveCardGroup.h"

#include <array>
#include <map>
#include <memory>
#include <utility>

namespace Norvane::BattleRules {

// A stage of the client's Mission table: its kind (1 healing, 2 Cognize, 3 Memory, 4 Dreamland),
// the enemy cards a perfect clear beats (moneyCards), the stage a win opens (0: none) and what a
// won play of it pays.
struct Stage {
    int kind = 0;
    int enemyCards = 0;
    int next = 0;
    ItemList reward;
};

// What a reward task of the client's CardsQuest table counts.
struct TaskRule {
    int type = 0;
    int stage = 0;   // requestStage: 0 any
    int target = 0;  // requestStats
};

struct BattleState {
    std::shared_ptr<SprotoType::DeepHypnosisData> state;
    std::map<int, int> healedCard;             // healing stage -> the card it heals
    std::map<int, int> playPrice;              // mode (1 gold, 2 experience, 3 dream) -> diamonds
    std::map<int, Stage> stages;               // Mission row -> its stage
    std::map<int, ItemList> taskRewards;       // CardsQuest row -> what its row shows
    std::map<int, TaskRule> taskRules;         // CardsQuest row -> what it counts
    std::array<std::pair<int, int>, 4> daily{};  // by mode 1 to 3: the plays and purchases of a day
};

constexpr int kPlaysPerPurchase = 1;
// Refusals (answered with their text).
constexpr int kNoPurchaseLeft = 1801;  // a purchase of plays when none is left
constexpr int kNoPlayLeft = 1802;      // a play of a mode with no play left today
constexpr int kNoSuchStage = 1803;     // a report of a stage the mode does not have
constexpr int kNoQuickFinish = 1804;   // a quick finish of a stage not cleared perfectly
constexpr int kNotClaimable = 1805;    // a task claim of a task not done or claimed already
constexpr int kQuickFinish = 999;      // the outcome a quick finish reports

SprotoType::PGetDeepHypnosisData::response GetState(const SprotoType::PGetDeepHypnosisData::request&, LocalServerCall& call);
// Keeps a saved deck (1 a character's, 2 Cognize, 3 Memory); the decks come back in a push.
SprotoType::PSaveCardGroup::response SaveDeck(const SprotoType::PSaveCardGroup::request& req, LocalServerCall& call);
// A won healing heals the stage's card (counted for the healing tasks the first time).
SprotoType::PCardPurification::response Heal(const SprotoType::PCardPurification::request& req, LocalServerCall& call);
// A claimable task pays what its row shows, once.
SprotoType::PGetTaskRewards::response ClaimTask(const SprotoType::PGetTaskRewards::request& req, LocalServerCall& call);
// A report of one play of Cognize, Memory or Dreamland: refused without a play left today; a win
// takes a play, pays the stage's reward, opens the next stage and counts the tasks.
SprotoType::PDHGoldGame::response PlayCognize(const SprotoType::PDHGoldGame::request& req, LocalServerCall& call);
SprotoType::PDHEXPdGame::response PlayMemory(const SprotoType::PDHEXPdGame::request& req, LocalServerCall& call);
SprotoType::PDHDreamGame::response PlayDreamland(const SprotoType::PDHDreamGame::request& req, LocalServerCall& call);
// A purchase of one play of a mode for its diamonds, while the day has a purchase left.
SprotoType::PDHBuyGameNum::response BuyPlays(const SprotoType::PDHBuyGameNum::request& req, LocalServerCall& call);
// Every day each mode has its daily plays and purchases again; the state is pushed.
void NewDay(LocalServerCall& call, int days);

}  // namespace Norvane::BattleRules
