#pragma once
// The spring festival (event 17001) on the local server: the festival record, the beast stages'
// card turns and stage rewards, fireworks purchases, the tasks and their rewards, the festival
// shop and the festival's gift packs.
//
// A card turn costs one firework; the stage's cards hide beasts at the positions 1, 4 and 7 (and
// as many more as the stage's `num` asks, counted from the first card); once three beasts are
// found the stage is won (state 1). Claiming a won stage marks it 2 and puts the next stage in
// play; after stage 7 the map counts as cleared. A fireworks purchase costs apPurchaseCost
// diamonds and adds apPurchaseNum fireworks (the festival's settings in the effectValue of its row
// of the client's Activity table, which the purchase pop-up shows) while purchases are left today;
// its reply lists them as the item that stands for the fireworks (fireworks_item), which the
// pop-up's toast names. The fireworks themselves are the record's count, never the bag's.
// A task in state 1 can be claimed once and pays the Reward row of its row of the client's
// ActivityNewyearTask table, which its detail shows; an exchange task (a day's main task, the
// side exchanges) shows what the player holds of the items it asks for, can be claimed while the
// player holds them all and hands them in; a counting or beast task counts the deed its row names
// (EventTasks.h: a day played, a beast stage claimed) up to the target its progress line shows.
// Each midnight opens the next locked task of each group. The task screen shows, of the main
// tasks, the first id the server lists (or the one after it once that one is claimed): so the
// main tasks are listed from the last claimed one whose next is not claimed yet, and every day's
// task is shown on its day. A goods purchase costs the offer's
// price times the count (priceType 12: the festival's coins; 1 to 3: the balances), pays the
// offer's items as often and lowers the goods' count; the offer is the goods' row of the client's
// ActivityGoods table, as the shop shows it (EventGoods.h). A pack keeps the limits its Recharge
// row shows: purchases a day (extraData, renewed at midnight) and in all (totalLimit); none where
// the row sets none. A free pack (price 0) is claimed here and pays the Reward row its Recharge
// row shows (showReward); a paid pack goes through the store, which asks this module whether it
// may be ordered (PurchaseLimits.h) and tells it of the delivery (PurchaseDeliveries.h). Every
// change pushes the
// changed fields of the record (20066).
//
// Fireworks below the cap (apLim) come back with the server's time: apRecoverNum every
// apRecoverTime seconds, fireworks_cd being the time of the next one. Every day starts with
// apPurchaseLim purchases.
#include "localserver/modules/EventGoods.h"
#include "localserver/EventTasks.h"
#include "localserver/ItemListJson.h"
#include "localserver/ServerModule.h"
#include "tables/RewardModel.h"

#include "protocol/SprotoType/ActivityNewYearData.h"
#include "protocol/SprotoType/ActivityNewYearTypeTaskData.h"
#include "protocol/SprotoType/PActivityFreeOrder.h"
#include "protocol/SprotoType/PActivityNewYearBuyFireworks.h"
#include "protocol/SprotoType/PActivityNewYearGetStageReward.h"
#include "protocol/SprotoType/PActivityNewYearOpenStageCard.h"
#include "protocol/SprotoType/PBuyActivityNewYearGoods.h"
#include "protocol/SprotoType/PGetActivityNewYearData.h"
#include "protocol/SprotoType/PGetActivityNewYearShopData.h"
#include "protocol/SprotoType/PGetActivityNewYearTaskData.h"
#include "protocol/SprotoType/PGetActivityNewYearTaskReward.h"
#include "protocol/SprotoType/PGetActivityTopUpData.h"
#include "protocol/SprotoType/TopUpActivityData.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Norvane::SpringRules {

constexpr int kEvent = 17001;

// A festival task as its row of the client's ActivityNewyearTask table has it: its group (type:
// 1 a day's main task, 2 and 3 exchange tasks, which hand in the items their records ask for, 4
// a counting task, 5 the beast stages' task), the deed a counting or beast task counts
// (requestStats, a column the client does not read) and its target (the number after "{0}/" of
// the progress line requestCount, as the task row shows it), and its Reward row.
struct TaskRow {
    int type = 0;
    int kind = 0;
    int target = 0;
    int reward = 0;
};

// A pack's limits as its Recharge row shows them: purchases a day (extraData) and in all
// (totalLimit); 0 for none.
struct PackLimits {
    int daily = 0;
    int total = 0;
};

// How fireworks come back with time and the purchases of a day (the festival's settings).
struct FireworksRule {
    int cap = 0;         // apLim: no recovery at or above it
    int seconds = 0;     // apRecoverTime: between two recoveries
    int perStep = 0;     // apRecoverNum
    int purchases = -1;  // apPurchaseLim: purchases a day (-1: the sample's)
};

struct SpringState {
    std::shared_ptr<SprotoType::ActivityNewYearData> data;
    std::shared_ptr<SprotoType::PGetActivityNewYearTaskData::response> tasks;
    std::shared_ptr<SprotoType::PGetActivityNewYearShopData::response> goods;
    sproto::RecordList<SprotoType::TopUpActivityData> packs;
    std::map<std::string, ItemList> rewards;  // "card", "stage"
    std::map<int, EventOffer> offers;
    int fireworksPrice = 0;  // diamonds
    int fireworksPerPurchase = 0;
    int fireworksItem = 0;  // the item that stands for the record's fireworks in a reply
    FireworksRule fireworks;
    int dailyPurchases = 0;                // the fireworks purchases every day starts with
    std::map<int, TaskRow> taskRows;       // task -> its row
    std::map<int, int> packRewards;        // pack (Recharge row) -> its Reward row
    std::map<int, PackLimits> packLimits;  // pack (Recharge row) -> its limits
    std::map<int, int> packPrices;         // pack (Recharge row) -> its price (0: free to claim)
    std::vector<Reward> rewardRows;
};

// The rewards file ({"card", "stage": [ItemData...], "fireworks_item": item id}); false with the
// reason when it is not so.
bool ReadRewards(const std::string& text, SpringState& state, std::string& why);
// The festival's settings of its row of the client's Activity table (fireworks' price, amount,
// recovery and purchases a day).
void ReadSettings(LocalServerSetup& setup, SpringState& s);
// What the festival's tasks and packs show of their rewards, deeds, targets and limits (the
// client's tables).
void ReadShownRewards(LocalServerSetup& setup, SpringState& s);

// A pack's purchases as its Recharge row limits them: left today and in all.
bool PackAvailable(const SpringState& s, const SprotoType::TopUpActivityData& pack);
// Whether the festival's pack of that Recharge row may be ordered now; its delivery uses one.
bool CanOrderPack(LocalServerCall& call, int rechargeId);
void PackDelivered(LocalServerCall& call, int rechargeId);

// A new day: the day's fireworks purchases, each pack's purchases of the day again, and the next
// locked tasks open; pushed.
void NewDay(LocalServerCall& call, int days);
// Brings the fireworks up to the call's time; pushes a recovery.
void RecoverFireworks(LocalServerCall& call);
// `count` deeds of that kind (EventTasks.h): the counting and beast tasks that count it move on.
void CountTasks(LocalServerCall& call, EventTaskKind kind, int chr, int count);

// The groups' id lists as the client is told them: the main tasks from the last claimed one
// whose next is not claimed (the screen shows the next of a claimed first), the others whole.
std::shared_ptr<SprotoType::ActivityNewYearTypeTaskData> ListedTasks(const SpringState& s);

SprotoType::PGetActivityNewYearData::response GetRecord(const SprotoType::PGetActivityNewYearData::request& req,
                                                        LocalServerCall& call);
// Refused for a stage not in play or a card outside the stage, a stage done, a card turned and
// without a firework.
SprotoType::PActivityNewYearOpenStageCard::response TurnCard(const SprotoType::PActivityNewYearOpenStageCard::request& req,
                                                             LocalServerCall& call);
// Refused for a stage not won.
SprotoType::PActivityNewYearGetStageReward::response ClaimStage(const SprotoType::PActivityNewYearGetStageReward::request& req,
                                                                LocalServerCall& call);
// Refused without purchases left today and short of the price.
SprotoType::PActivityNewYearBuyFireworks::response BuyFireworks(const SprotoType::PActivityNewYearBuyFireworks::request& req,
                                                                LocalServerCall& call);
SprotoType::PGetActivityNewYearTaskData::response GetTasks(const SprotoType::PGetActivityNewYearTaskData::request& req,
                                                           LocalServerCall& call);
// Refused for a task not done, and an exchange task without the items it asks for.
SprotoType::PGetActivityNewYearTaskReward::response ClaimTask(const SprotoType::PGetActivityNewYearTaskReward::request& req,
                                                              LocalServerCall& call);
SprotoType::PGetActivityNewYearShopData::response GetGoods(const SprotoType::PGetActivityNewYearShopData::request& req,
                                                           LocalServerCall& call);
// Refused for goods not sold, not on sale or not in stock, and short of the price.
SprotoType::PBuyActivityNewYearGoods::response BuyGoods(const SprotoType::PBuyActivityNewYearGoods::request& req,
                                                        LocalServerCall& call);
SprotoType::PGetActivityTopUpData::response GetPacks(const SprotoType::PGetActivityTopUpData::request& req, LocalServerCall& call);
// Refused for a pack that is not free, not sold or without purchases left.
SprotoType::PActivityFreeOrder::response ClaimFreePack(const SprotoType::PActivityFreeOrder::request& req, LocalServerCall& call);

}  // namespace Norvane::SpringRules
