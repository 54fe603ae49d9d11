#pragma once
// The collect map (event 10001) on the local server: the event record, the draws, the cat
// feedings, the reward the cat marked, the final reward and the event shop.
//
// A draw costs draw_map_cost fragments at stage 1 and adds the lowest piece not drawn yet; the
// ninth piece moves the event to stage 2 (the closing dialogue is due). A fetch that reports
// stage 0 or 2 hands the client the dialogue it is to play, so the stage after it is 1 or 3. A
// feeding (lottery_type 1: one fish, 2: five) marks one of the drawn pieces in turn while no
// reward waits, and counts the fish against the guarantee (left_insurance_times); collecting the
// mark pays the "lottery" items once per fish fed, or the "rare" items when that feeding used up
// the guarantee, which then starts again from the sample's count. Stage 3 pays the final reward
// and moves to stage 4. A purchase costs price × num fragments (priceType 0) or of the balance its
// priceType names (1 diamonds), pays its items num times, answers every goods state and pushes
// the event record (20050). Refusals use their own codes.
//
// The fragments and the fish are counts of the event record, not bag items: wherever a reward or
// goods names their items (the client's Item rows that the reward pop-up and the shop show), they
// go to the record's map_fragment_count and cookie_count; everything else is paid as PaidItems.h
// pays it.
#include "localserver/modules/EventGoods.h"
#include "localserver/ItemListJson.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/ActivityDrawingData.h"
#include "protocol/SprotoType/ActivityDrawingGoodsData.h"
#include "protocol/SprotoType/PActivityDrawMap.h"
#include "protocol/SprotoType/PActivityLottery.h"
#include "protocol/SprotoType/PBuyActivityDrawingGoods.h"
#include "protocol/SprotoType/PGetActivityDrawingData.h"
#include "protocol/SprotoType/PGetActivityDrawingFinalReward.h"
#include "protocol/SprotoType/PGetActivityLotteryReward.h"
#include "protocol/SprotoType/PGetActivityShopData.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Norvane::CollectMapRules {

struct CollectMapState {
    std::shared_ptr<SprotoType::ActivityDrawingData> data;
    sproto::RecordList<SprotoType::ActivityDrawingGoodsData> goods;
    std::map<std::string, ItemList> rewards;  // "piece", "lottery", "rare", "final"
    std::map<int, EventOffer> offers;
    int fragmentItem = 0, fishItem = 0;  // the items that stand for the record's two counts
    std::int64_t guarantee = 0;         // the feedings of a full guarantee (the sample's)
    int feedings = 0;
    // What the marked reward is worth: the fish of the feeding that marked it, and whether that
    // feeding used up the guarantee.
    int markedFish = 0;
    bool markedRare = false;
};

// The rewards file ({"fragment_item": id, "fish_item": id, "piece": [ItemData...], "lottery":
// [...], "rare": [...], "final": [...]}) into the state; false with the reason when it is not so.
bool ReadRewards(const std::string& text, CollectMapState& state, std::string& why);

SprotoType::PGetActivityDrawingData::response GetRecord(const SprotoType::PGetActivityDrawingData::request& req,
                                                        LocalServerCall& call);
// Refused outside stage 1, with every piece drawn, or short of fragments.
SprotoType::PActivityDrawMap::response DrawPiece(const SprotoType::PActivityDrawMap::request& req, LocalServerCall& call);
// Refused outside stage 1 or before a piece is drawn, while a reward waits, or short of fish.
SprotoType::PActivityLottery::response FeedCat(const SprotoType::PActivityLottery::request& req, LocalServerCall& call);
// Refused while the cat has marked nothing.
SprotoType::PGetActivityLotteryReward::response CollectMark(const SprotoType::PGetActivityLotteryReward::request& req,
                                                            LocalServerCall& call);
// Refused before the map's closing dialogue (stage 3).
SprotoType::PGetActivityDrawingFinalReward::response ClaimFinalReward(
    const SprotoType::PGetActivityDrawingFinalReward::request& req, LocalServerCall& call);
SprotoType::PGetActivityShopData::response GetGoods(const SprotoType::PGetActivityShopData::request& req, LocalServerCall& call);
// Refused for goods not sold, not on sale or not in stock, and short of its price.
SprotoType::PBuyActivityDrawingGoods::response BuyGoods(const SprotoType::PBuyActivityDrawingGoods::request& req,
                                                        LocalServerCall& call);

}  // namespace Norvane::CollectMapRules
