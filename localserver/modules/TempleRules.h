#pragma once
// The temple fair (event 11001) on the local server: the fair's record, the lantern riddles, the
// group refresh, the prayer lottery, the fortune sticks and the fair's shop.
//
// The riddles come in groups of three (the rules' "groups", dealt in turn). An answer spends
// riddle_consume tries and takes the client's verdict (result 1 right, 2 wrong); a group whose
// three riddles are all answered right is replaced by the next one. A refresh deals the next
// group, free while is_free_refresh_riddle is set, else for riddle_refresh_consume diamonds. A
// prayer is free while is_free_lottery is set, else costs lottery_consume diamonds; it pays the
// prizes of "lottery" in turn, counts toward lottery_num, and the prayer that brings
// left_insurance_times to 0 also pays the guaranteed prize once: the Reward row the record's
// insurance_reward names, which the lantern screen shows. Every successful answer is followed by
// the push 20052 with the record.
//
// The shop answers its goods states; a purchase of num units of a goods on sale (at most its
// left_count) costs price × num of the fair's coins (priceType 10) or a balance (1 to 3), pays
// the goods' items num times, and answers the changed goods state with the record. What a goods
// costs and pays is its row of the client's ActivityGoods table (EventGoods.h), as the shop shows
// it.
//
// A fortune-stick draw spends one signin_ticket, appends the next stick of "sticks" (in turn) to
// signin_data, pays "sign_prize" and the Reward row of the draw number's row of the client's
// ActivityTempleSignReward table (reward_id; 0 for none), pays one signin_item (the prize whose
// icon the screen shows without a count: an item, never a balance) at the draw that reaches
// signin_reward_num, and answers that row's dialogue (sp_id, -1 for none), as the
// fortune screen marks it. Without a ticket it is refused.
//
// A riddle's reward pays the fair's coins (coin_item) into the record, which the shop takes.
// Every day brings the free riddle refresh and the free prayer of the sample record again, and its
// riddle tries and fortune tickets (kept when the player holds more).
#include "localserver/modules/EventGoods.h"
#include "localserver/ItemListJson.h"
#include "localserver/ServerModule.h"
#include "tables/RewardModel.h"

#include "protocol/SprotoType/ActivityGoodsData.h"
#include "protocol/SprotoType/ActivityTempleData.h"
#include "protocol/SprotoType/PActivityTempleLottery.h"
#include "protocol/SprotoType/PActivityTempleRiddleResult.h"
#include "protocol/SprotoType/PActivityTempleSignIn.h"
#include "protocol/SprotoType/PBuyActivityTempleGoods.h"
#include "protocol/SprotoType/PGetActivityTempleData.h"
#include "protocol/SprotoType/PGetActivityTempleShopData.h"
#include "protocol/SprotoType/PRefreshActivityTempleRiddleData.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Norvane::TempleRules {

constexpr int kEvent = 11001;

// What every day brings back (the sample record's): the free refresh and prayer, and at least
// its riddle tries and fortune tickets.
struct TempleDay {
    int freeRefresh = 0;
    int freePrayer = 0;
    int tries = 0;
    int tickets = 0;
};

struct TempleState {
    std::shared_ptr<SprotoType::ActivityTempleData> data;
    std::vector<std::vector<int>> groups;
    ItemList right, wrong, signPrize;
    std::vector<ItemList> lottery;
    std::vector<int> sticks;
    std::map<int, std::pair<int, int>> signRows;  // draw number -> (Reward row, dialogue)
    std::vector<Reward> rewards;
    sproto::RecordList<SprotoType::ActivityGoodsData> goods;
    std::map<int, EventOffer> offers;
    int coinItem = 0;  // the item that stands for the record's coins
    std::size_t nextGroup = 0;
    std::size_t prayers = 0;
    TempleDay daily;
};

// The rules file ({"groups": [[riddle ids]...], "coin_item": id, "right": [ItemData...],
// "wrong": [...], "lottery": [[ItemData...]...], "sticks": [stick ids], "sign_prize": [...]});
// false with the reason when it is not so.
bool ReadRules(const std::string& text, TempleState& s, std::string& why);
// Deals the next group of riddles, all unanswered.
void DealGroup(TempleState& s);

// A new day (see the top of the file), pushed.
void NewDay(LocalServerCall& call, int days);

SprotoType::PGetActivityTempleData::response GetRecord(const SprotoType::PGetActivityTempleData::request& req,
                                                       LocalServerCall& call);
// Refused without riddles, and short of the price of a refresh that is not free.
SprotoType::PRefreshActivityTempleRiddleData::response RefreshRiddles(
    const SprotoType::PRefreshActivityTempleRiddleData::request& req, LocalServerCall& call);
// Refused for a riddle not of the group on show, one answered right, a verdict that is neither,
// and too few tries.
SprotoType::PActivityTempleRiddleResult::response AnswerRiddle(const SprotoType::PActivityTempleRiddleResult::request& req,
                                                               LocalServerCall& call);
// Refused once the prayers are used up, and short of the price of one that is not free.
SprotoType::PActivityTempleLottery::response Pray(const SprotoType::PActivityTempleLottery::request& req, LocalServerCall& call);
// Refused without a ticket.
SprotoType::PActivityTempleSignIn::response DrawStick(const SprotoType::PActivityTempleSignIn::request& req, LocalServerCall& call);
SprotoType::PGetActivityTempleShopData::response GetGoods(const SprotoType::PGetActivityTempleShopData::request& req,
                                                          LocalServerCall& call);
// Refused for goods not sold, not on sale or not in stock, and short of the price (a price type
// the fair has not stops the start).
SprotoType::PBuyActivityTempleGoods::response BuyGoods(const SprotoType::PBuyActivityTempleGoods::request& req,
                                                       LocalServerCall& call);

}  // namespace Norvane::TempleRules
