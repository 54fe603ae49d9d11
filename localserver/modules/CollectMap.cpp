// The local server's side of the collect map (CollectMapRules.h): the rules, and the module that
// registers them with the event's sample data and its goods rows of the client's tables.
//
// Data: CollectMap/state.json (ActivityDrawingData at the start), CollectMap/goods.json (the goods
// states, a list of ActivityDrawingGoodsData), CollectMap/rewards.json ({"fragment_item": id,
// "fish_item": id, "piece": [ItemData...], "lottery": [...], "rare": [...], "final": [...]}).
#include "localserver/modules/CollectMapRules.h"

#include "localserver/modules/EventGoods.h"
#include "localserver/ItemListJson.h"
#include "localserver/LocalServerState.h"
#include "localserver/PaidItems.h"
#include "localserver/RecordJson.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/ActivityDrawingData.h"
#include "protocol/SprotoType/ActivityDrawingGoodsData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PUpdateActivityDrawingData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <vector>

namespace Norvane::CollectMapRules {
namespace {

using namespace SprotoType;

// Pieces are numbered from 1 to this count. Drawing the last one moves the record to state 2, and
// it also bounds the search for a free number in DrawPiece.
constexpr int kPieces = 9;
// The price type of the goods paid in the map's fragments.
constexpr int kFragments = 0;
// Error codes of this server (answered with their text).
constexpr int kNotCollecting = 3401;
constexpr int kRewardWaiting = 3404;
constexpr int kNoReward = 3405;
constexpr int kNoSuchGoods = 3406;
constexpr int kNotOnSale = 3407;
constexpr int kNotFinished = 3409;

// Pays `times` times each of the items: the fragments and the fish into the record, the rest as
// every reward is paid; what was paid, in the order given, for the reply.
ItemList Pay(LocalServerCall& call, CollectMapState& s, const ItemList& items, int times = 1) {
    // Items other than the fragments and the fish are gathered first so that one PayItems call
    // pays them all; the second loop puts its results back among the record's items in the given
    // order.
    auto others = NewItemList();
    if (items)
        for (const auto& item : *items)
            if (item && item->item_id() != s.fragmentItem && item->item_id() != s.fishItem) others->push_back(item);
    const ItemList paidOthers = PayItems(call, others, times);
    auto paid = NewItemList();
    std::size_t next = 0;
    if (items)
        for (const auto& item : *items) {
            if (!item) continue;
            if (item->item_id() != s.fragmentItem && item->item_id() != s.fishItem) {
                // Paid items are matched to the given ones by position alone, so this loop must
                // skip the same entries as the one that filled `others`. The bound check leaves an
                // item out of the reply when PayItems returned fewer.
                if (next < paidOthers->size()) paid->push_back((*paidOthers)[next++]);
                continue;
            }
            // The product is taken in 64 bits so that a large `times` cannot overflow, and a
            // negative count pays nothing. A count of 3 paid 5 times adds 15.
            const int64_t count = std::max<int64_t>(0, static_cast<int64_t>(item->count()) * times);
            if (item->item_id() == s.fragmentItem) s.data->set_map_fragment_count(s.data->map_fragment_count() + count);
            else s.data->set_cookie_count(s.data->cookie_count() + count);
            auto copy = std::make_shared<ItemData>(*item);
            // The record receives the full count; only the reply's 32-bit count is capped. The
            // copy keeps the configured reward entry unchanged, since the same list is paid again
            // later.
            copy->set_count(static_cast<int32_t>(std::min<int64_t>(count, std::numeric_limits<int32_t>::max())));
            paid->push_back(copy);
        }
    return paid;
}

// A copy of the record, as a reply carries it.
std::shared_ptr<ActivityDrawingData> Copy(const CollectMapState& s) { return std::make_shared<ActivityDrawingData>(*s.data); }

// The drawn piece numbers as a list of the caller's own, empty when the record has no list yet, so
// changing it leaves the record alone.
std::vector<int> Drawn(const ActivityDrawingData& d) {
    std::vector<int> ids;
    if (d.map_ids())
        for (auto id : *d.map_ids()) ids.push_back(static_cast<int>(id));
    return ids;
}

}  // namespace

// Fills the four reward lists and the two item ids from the JSON text. On failure it returns false
// with the reason in `why`, and the lists read up to then stay in `state`. A missing list reads as
// empty, but both ids are required.
bool ReadRewards(const std::string& text, CollectMapState& state, std::string& why) {
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        why = "not a JSON object";
        return false;
    }
    for (const char* kind : {"piece", "lottery", "rare", "final"})
        if (!ReadItemList(doc.value(kind, nlohmann::json::array()), state.rewards[kind], why)) return false;
    state.fragmentItem = doc.value("fragment_item", 0);
    state.fishItem = doc.value("fish_item", 0);
    // Pay tells fragments and fish apart from other items by these ids, so they must be positive
    // and different; a missing id reads as 0 and is refused here.
    if (state.fragmentItem <= 0 || state.fishItem <= 0 || state.fragmentItem == state.fishItem) {
        why = "fragment_item and fish_item name two items";
        return false;
    }
    return true;
}

// Besides answering, this request moves the event on: state 0 becomes 1 and state 2 becomes 3,
// each handing out its dialogue id once. DrawPiece and FeedCat need state 1 and ClaimFinalReward
// needs state 3, so the client must fetch the record first. The copy is taken before the change,
// so the reply still shows the old state.
PGetActivityDrawingData::response GetRecord(const PGetActivityDrawingData::request&, LocalServerCall& call) {
    auto& s = call.state().Get<CollectMapState>();
    PGetActivityDrawingData::response rsp;
    rsp.set_result(0);
    rsp.set_data(Copy(s));
    // The dialogue this record asks for is now the client's to play.
    if (s.data->state() == 0) {
        rsp.set_spds_id(s.data->start_spds_id());
        s.data->set_state(1);
    } else if (s.data->state() == 2) {
        rsp.set_spds_id(s.data->end_spds_id());
        s.data->set_state(3);
    }
    return rsp;
}

PActivityDrawMap::response DrawPiece(const PActivityDrawMap::request&, LocalServerCall& call) {
    auto& s = call.state().Get<CollectMapState>();
    auto& d = *s.data;
    PActivityDrawMap::response rsp;
    std::vector<int> drawn = Drawn(d);
    if (d.state() != 1 || static_cast<int>(drawn.size()) >= kPieces) {
        call.Fail(kNotCollecting, "当前无法拼图");
        return rsp;
    }
    if (d.map_fragment_count() < d.draw_map_cost()) {
        call.Fail(kNotEnough, "地图碎片不足");
        return rsp;
    }
    // The lowest number not drawn yet is next: with 1, 2 and 4 drawn, the piece is 3.
    int piece = 1;
    while (std::find(drawn.begin(), drawn.end(), piece) != drawn.end()) ++piece;
    drawn.push_back(piece);
    // A new list replaces the old one instead of growing it, so record copies made earlier keep
    // the pieces they had.
    auto ids = std::make_shared<std::vector<int>>(drawn);
    d.set_map_ids(ids);
    d.set_map_fragment_count(d.map_fragment_count() - d.draw_map_cost());
    // State 2 also ends feeding, but a mark already on the map can still be collected, because
    // CollectMark does not look at the state.
    if (static_cast<int>(drawn.size()) == kPieces) d.set_state(2);
    rsp.set_result(0);
    rsp.set_map_id(piece);
    // The reward may itself hold fragments or fish, so it is paid before the record is copied into
    // the reply.
    rsp.set_items(Pay(call, s, s.rewards["piece"]));
    rsp.set_data(Copy(s));
    return rsp;
}

PActivityLottery::response FeedCat(const PActivityLottery::request& req, LocalServerCall& call) {
    auto& s = call.state().Get<CollectMapState>();
    auto& d = *s.data;
    PActivityLottery::response rsp;
    const std::vector<int> drawn = Drawn(d);
    if (d.state() != 1 || drawn.empty()) {
        call.Fail(kNotCollecting, "当前无法喂猫");
        return rsp;
    }
    // Only one mark can wait at a time, since the record holds a single marked piece and one set
    // of `markedFish` and `markedRare`.
    if (d.lottery_map_id() != 0) {
        call.Fail(kRewardWaiting, "请先领取地图上的奖励");
        return rsp;
    }
    // Lottery type 2 feeds five fish at once; any other value feeds one.
    const int fish = req.lottery_type() == 2 ? 5 : 1;
    if (d.cookie_count() < fish) {
        call.Fail(kNotEnough, "小鱼干不足");
        return rsp;
    }
    d.set_cookie_count(d.cookie_count() - fish);
    // The marks go round the drawn pieces in drawing order. With pieces 1, 2, 3 and `feedings` at
    // 4, 4 % 3 = 1 picks piece 2. The check above for an empty list keeps the divisor from being
    // zero.
    d.set_lottery_map_id(drawn[static_cast<std::size_t>(s.feedings++) % drawn.size()]);
    // Each fish counts towards the guaranteed rare reward. With 3 left, five fish give -2, so the
    // mark is rare and the count restarts at `guarantee`, the surplus dropped; with 10 left, one
    // fish leaves 9.
    const int64_t left = d.left_insurance_times() - fish;
    s.markedFish = fish;
    s.markedRare = left <= 0;
    d.set_left_insurance_times(s.markedRare ? s.guarantee : left);
    d.set_cat_spds_state(1);
    rsp.set_result(0);
    rsp.set_data(Copy(s));
    return rsp;
}

PGetActivityLotteryReward::response CollectMark(const PGetActivityLotteryReward::request&, LocalServerCall& call) {
    auto& s = call.state().Get<CollectMapState>();
    PGetActivityLotteryReward::response rsp;
    if (s.data->lottery_map_id() == 0) {
        call.Fail(kNoReward, "没有可领取的奖励");
        return rsp;
    }
    // Clearing the mark makes a repeated request fail with kNoReward, so a mark pays once.
    s.data->set_lottery_map_id(0);
    rsp.set_result(0);
    // A rare mark pays its list once however many fish were fed; an ordinary one pays once per
    // fish, so five fish give five times the list. The minimum of 1 covers a mark in the record
    // with no fish count beside it.
    rsp.set_items(s.markedRare ? Pay(call, s, s.rewards["rare"]) : Pay(call, s, s.rewards["lottery"], std::max(1, s.markedFish)));
    s.markedFish = 0;
    s.markedRare = false;
    rsp.set_data(Copy(s));
    return rsp;
}

PGetActivityDrawingFinalReward::response ClaimFinalReward(const PGetActivityDrawingFinalReward::request&, LocalServerCall& call) {
    auto& s = call.state().Get<CollectMapState>();
    PGetActivityDrawingFinalReward::response rsp;
    if (s.data->state() != 3) {
        call.Fail(kNotFinished, "地图尚未拼完");
        return rsp;
    }
    // State 4 is final: no request here leaves it, so a second claim is refused.
    s.data->set_state(4);
    rsp.set_result(0);
    rsp.set_items(Pay(call, s, s.rewards["final"]));
    rsp.set_data(Copy(s));
    return rsp;
}

PGetActivityShopData::response GetGoods(const PGetActivityShopData::request&, LocalServerCall& call) {
    PGetActivityShopData::response rsp;
    rsp.set_result(0);
    rsp.set_data(call.state().Get<CollectMapState>().goods);
    return rsp;
}

PBuyActivityDrawingGoods::response BuyGoods(const PBuyActivityDrawingGoods::request& req, LocalServerCall& call) {
    auto& s = call.state().Get<CollectMapState>();
    PBuyActivityDrawingGoods::response rsp;
    const int64_t num = req.num();
    const auto sale = FindGoodsOnSale(s.goods, s.offers, req.goods_id(), num, call, kNoSuchGoods, kNotOnSale);
    // Without goods the purchase ends here, before any price is taken or stock changed.
    if (!sale.goods) return rsp;
    const auto& goods = sale.goods;
    const EventOffer& offer = *sale.offer;
    const int64_t cost = sale.cost;
    // An offer without a balance is priced in map fragments, which live in the event's record and
    // not among the player's balances, so they are checked and taken here.
    if (!offer.balance) {
        if (s.data->map_fragment_count() < cost) {
            call.Fail(kNotEnough, "地图碎片不足");
            return rsp;
        }
        s.data->set_map_fragment_count(s.data->map_fragment_count() - cost);
    } else {
        if (!ChargeBalance(call, *offer.balance, cost)) return rsp;
    }
    // Stock goes down only once the price is paid, so a refused payment leaves it as it was.
    TakeFromStock(*goods, num);
    rsp.set_result(0);
    rsp.set_items(Pay(call, s, offer.items, static_cast<int>(num)));
    rsp.set_data(s.goods);
    // The reply carries the goods list but not the record, so the changed fragment and fish counts
    // reach the client by this push, built after payment.
    PUpdateActivityDrawingData::request push;
    push.set_data(Copy(s));
    call.Push<PUpdateActivityDrawingData>(push);
    return rsp;
}

}  // namespace Norvane::CollectMapRules

NORVANE_SERVER_MODULE(CollectMap, setup) {
    using namespace Norvane::CollectMapRules;
    using namespace SprotoType;

    auto& map = setup.state().Get<CollectMapState>();
    map.data = setup.LoadRecord<ActivityDrawingData>("CollectMap/state.json");
    map.goods = setup.LoadList<ActivityDrawingGoodsData>("CollectMap/goods.json");
    std::string why;
    if (!ReadRewards(setup.LoadText("CollectMap/rewards.json"), map, why)) setup.Fail("CollectMap/rewards.json: " + why);
    map.offers = Norvane::ReadTableOffers(setup, "ActivityDrawingGoodsTable", kFragments);
    // The full guarantee count is whatever the loaded sample record starts with. It is not among
    // the kept fields, so it is set here, after the record is loaded.
    map.guarantee = map.data->left_insurance_times();
    // `marked_fish` and `marked_rare` are kept along with the record because they decide what a
    // waiting mark pays; without them a rare mark would pay as an ordinary one. Rewards and offers
    // are read from the data at each setup instead.
    setup.Keep<CollectMapState>([](Norvane::KeptFields& kept, CollectMapState& s) {
        kept("data", s.data)("goods", s.goods)("feedings", s.feedings)("marked_fish", s.markedFish)("marked_rare", s.markedRare);
    });

    setup.Handle<PGetActivityDrawingData>(&GetRecord);
    setup.Handle<PActivityDrawMap>(&DrawPiece);
    setup.Handle<PActivityLottery>(&FeedCat);
    setup.Handle<PGetActivityLotteryReward>(&CollectMark);
    setup.Handle<PGetActivityDrawingFinalReward>(&ClaimFinalReward);
    setup.Handle<PGetActivityShopData>(&GetGoods);
    setup.Handle<PBuyActivityDrawingGoods>(&BuyGoods);
}
