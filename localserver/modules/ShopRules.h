#pragma once
// The shop's purchases on the local server: the recharge state, orders for Recharge rows and
// their verification on both roads, and the first-purchase gift. A payment counts as made when
// its query carries the payment's data: on the channel road a trade id and verification data
// (the reply carries the verdict, order_state 0), on the store road (orders of pay method 1000)
// the store's transaction id and a receipt {"receipt_data": ...} (the reply is empty and the
// verdict is push 20035: 0 delivered, 1 the query failed, 2 already delivered). An order is
// delivered once; what it delivers is paid (PaidItems.h), with the pushes a real server sends. The
// first purchase of a diamond pack whose bonus is open also pays the bonus the pack shows: the
// Reward row named by the extraData of its row in the client's Recharge table. The first delivered
// purchase opens the first-purchase event (5001), whose gift it makes claimable; the claimed gift
// ends the event (EventStates.h). Orders and the order numbers are kept for the player, so a
// payment stopped before its verdict is delivered after a restart and a new order never takes the
// id of an old one. A trade id (a store's transaction id) is delivered once: a payment that
// reports one an order was delivered for already is refused (channel: order_state -1; store:
// verdict 2). A channel order left unpaid is closed after kUnpaidOrderSeconds. A new day renews the packs' purchases of the day (their Recharge rows'
// extraData, within what is left in total) and, while the monthly card runs, pays its day's
// reward (the Reward row its extraData names) and takes one day off it. While the monthly card
// runs, the player's energy maximum (max_hp) is raised by the card's privilege ("每日体力上限提升
// 20点": the energy_cap_raise of its product), pushed with the energy's next point; the day the
// card runs out it falls back (energy already above it is kept, and no more recovers).
//
// What a product delivers is the Reward row its Recharge row shows (showReward); the
// first-purchase gift is what the first-purchase screen shows, the Reward rows gift_reward_id and
// msgSkin_reward_id in the effectValue of event 5001 of the client's Activity table.
#include "localserver/ItemListJson.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/PGetFirstPurchaseReward.h"
#include "protocol/SprotoType/PGetTimeLimitPackData.h"
#include "protocol/SprotoType/PGetTopUpData.h"
#include "protocol/SprotoType/PTopUpOrder.h"
#include "protocol/SprotoType/PTopUpQuery.h"
#include "protocol/SprotoType/PViewTimeLimitePack.h"
#include "protocol/SprotoType/TimeLimitPackData.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Norvane::ShopRules {

struct Product {
    ItemList items;  // what it delivers: the content its Recharge row shows
    int monthlyCardDays = 0;
    int timeLimitPack = 0;  // the pack of the time-limited offer this product sells, 0 for none
    int energyCapRaise = 0;  // a monthly card's privilege: what it adds to the energy's maximum while it runs
    ItemList firstBonus;    // what the first purchase adds while the pack's bonus is open
};

struct Order {
    int rechargeId = 0;
    int payMethod = 0;
    bool delivered = false;
    std::int64_t placed = 0;  // the server's time it was placed (0: an order of an older store)
    std::string tradeId;      // the trade id (the store's transaction id) it was delivered for
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Order, rechargeId, payMethod, delivered, placed, tradeId)

// A channel order unpaid this long after it was placed is closed, as a payment channel closes an
// unpaid trade: the order goes, and a payment reported for it later is refused. A store order
// (pay method 1000) stays: the device's store keeps its purchase and ends it itself.
constexpr std::int64_t kUnpaidOrderSeconds = 2 * 60 * 60;

struct ShopState {
    std::shared_ptr<SprotoType::PGetTopUpData::response> topUp;
    std::shared_ptr<SprotoType::TimeLimitPackData> timeLimitPack;
    ItemList firstGift;
    std::map<int, Product> products;
    std::map<std::string, Order> orders;
    int nextOrder = 1;
    bool closedThisRun = false;  // the unpaid orders were looked at in this run
    // What a day renews: the daily limits of the packs (extraData of their Recharge rows) and the
    // daily reward of the monthly card (the Reward row its extraData names).
    std::map<int, int> dailyLimits;  // Recharge row -> purchases a day
    ItemList cardReward;
    // The monthly card's privilege: what a running card adds to the energy's maximum (its
    // product's energy_cap_raise), and what is added to the player's max_hp now (kept).
    int cardEnergyRaise = 0;
    int energyRaised = 0;
};

// The products file ([{"id": 101}, {"id": 1001, "monthly_card_days": 30, "energy_cap_raise": 20},
// {"id": ..., "time_limit_pack": 7101}, ...]); false with the reason when it is not so.
bool ReadProducts(const std::string& text, std::map<int, Product>& out, std::string& why);
// What the client's Recharge rows (`rows`) show of each product (its content, a diamond pack's
// first-purchase bonus) and what a day renews; a product without a reward to show fails the start.
void ReadShownRewards(LocalServerSetup& setup, const std::vector<nlohmann::json>& rows, ShopState& shop);
// The first-purchase gift the first-purchase screen shows (event 5001's settings).
ItemList ReadFirstGift(LocalServerSetup& setup);

// A new day (see the top of the file); each change pushed.
void NewDay(LocalServerCall& call, int days);
// Brings the player's energy maximum in line with the monthly card (raised while it runs, back
// once it has run out) and pushes the change.
void MatchEnergyCap(LocalServerCall& call);

SprotoType::PGetTopUpData::response GetTopUp(const SprotoType::PGetTopUpData::request& req, LocalServerCall& call);
SprotoType::PGetTimeLimitPackData::response GetTimeLimitPack(const SprotoType::PGetTimeLimitPackData::request& req,
                                                             LocalServerCall& call);
SprotoType::PViewTimeLimitePack::response SeeTimeLimitPack(const SprotoType::PViewTimeLimitePack::request& req,
                                                           LocalServerCall& call);
// Refused until a purchase was delivered, and once the gift is claimed.
SprotoType::PGetFirstPurchaseReward::response ClaimFirstGift(const SprotoType::PGetFirstPurchaseReward::request& req,
                                                             LocalServerCall& call);
// Refused for a product not on sale, and one whose limits leave no purchase now.
SprotoType::PTopUpOrder::response PlaceOrder(const SprotoType::PTopUpOrder::request& req, LocalServerCall& call);
// The verdict on an order's payment (see the top of the file).
SprotoType::PTopUpQuery::response QueryPayment(const SprotoType::PTopUpQuery::request& req, LocalServerCall& call);

}  // namespace Norvane::ShopRules
