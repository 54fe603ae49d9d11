// The local server's side of the card draws (LotteryRules.h): the rules, and the module that
// registers them with the lottery's sample data and the prices of the client's tables.
//
// Data: Lottery/record.json (the lottery record at the start), Lottery/history.json (the
// history), Lottery/times.json (the classic draw's counters) and Lottery/rules.json (the item of
// each lottery item type, the free-dig wait, the offers in turn, the cards in turn, the classic
// draw's items). A card drawn or dug that the player owns already is paid as its Item row's
// resultDecompose Reward row, which is what the screens show it exchanged for.
#include "localserver/modules/LotteryRules.h"

#include "core/time/ServerCalendar.h"
#include "localserver/ClientTables.h"
#include "localserver/Deeds.h"
#include "localserver/LocalServerState.h"
#include "localserver/PaidItems.h"
#include "localserver/ServerModule.h"
#include "localserver/StoryCards.h"
#include "tables/ConstantRows.h"

#include "protocol/SprotoType/CardLotteryData.h"
#include "protocol/SprotoType/CardLotteryHistoryData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/ItemDataOp.h"
#include "protocol/SprotoType/LotteryTimesData.h"
#include "protocol/SprotoType/PUpdateCardLotteryData.h"
#include "protocol/SprotoType/PUpdateItemData.h"
#include "protocol/SprotoType/PUpdateLotteryTimesData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace Norvane::LotteryRules {
namespace {

using Json = nlohmann::json;
using SprotoType::CardLotteryData;

// Error codes answered (rows of the error table): an unknown request.
constexpr int kRefused = 1;
// A classic draw when the day's draws of its kind are used up (answered with its text).
constexpr int kNoDrawLeft = 10001;
// The constant naming the goods of a lottery item type, whose price the screens show (0: none).
int GoodsConstantOf(int type) {
    switch (type) {
        case kChip: return ConstantRows::kLotteryChipGoods;
        case kEnhancer: return ConstantRows::kLotteryEnhancerGoods;
        case kAccelerator: return ConstantRows::kLotteryAcceleratorGoods;
        default: return 0;
    }
}

// A drawn item paid: a card the player owns already as its duplicate's items (into the reply's
// list), anything else as itself (a card the player does not own becomes the player's).
void PayDrawn(LocalServerCall& call, int item, ItemList& decomposed, ItemOps& ops) {
    // Ownership is looked up at the moment of each payment, not once per request. When a ten-draw
    // holds a new card twice, the first copy becomes the player's and the second is paid as a
    // duplicate.
    if (call.state().Get<StoryCards>().Owns(item)) {
        const auto& duplicates = call.state().Get<LotteryState>().duplicateOf;
        const auto instead = duplicates.find(item);
        // An owned card without an exchange row pays nothing and leaves the reply's list as it
        // was.
        if (instead == duplicates.end()) return;
        const auto paid = PayItems(call, instead->second, 1, &ops);
        decomposed->insert(decomposed->end(), paid->begin(), paid->end());
        return;
    }
    PayItems(call, ItemsOf(item, 1), 1, &ops);
}

// The clock is narrowed to 32 bits, the width in which the record's times are set and compared
// here.
std::int32_t Now(const LocalServerCall& call) { return static_cast<std::int32_t>(call.now()); }


// Sends the bag changes gathered in `ops`. With nothing gathered, as after a free dig, no push
// goes out.
void PushBag(LocalServerCall& call, const ItemOps& ops) {
    if (!ops || ops->empty()) return;
    SprotoType::PUpdateItemData::request bag;
    bag.set_data(ops);
    call.Push<SprotoType::PUpdateItemData>(bag);
}

// The record's change goes out as a push of a copy (later changes do not reach a held record).
void PushRecord(LocalServerCall& call, const LotteryState& lottery) {
    auto copy = std::make_shared<CardLotteryData>(*lottery.record);
    SprotoType::PUpdateCardLotteryData::request push;
    push.set_data(copy);
    call.Push<SprotoType::PUpdateCardLotteryData>(push);
}

// Writes an offer into the record's six tag fields. A shorter offer is filled up with 0 and tags
// past the sixth are left out: {5, 9} gives tag1 = 5, tag2 = 9 and 0 in the other four.
void SetOffer(CardLotteryData& r, const std::vector<int>& tags) {
    auto at = [&tags](std::size_t i) { return i < tags.size() ? tags[i] : 0; };
    r.set_tag1(at(0));
    r.set_tag2(at(1));
    r.set_tag3(at(2));
    r.set_tag4(at(3));
    r.set_tag5(at(4));
    r.set_tag6(at(5));
}

// Deals the offers in a circle, one step per call, shared by a new dig and a refresh. The counter
// itself grows without wrapping and only its remainder picks the offer: with 3 offers, a counter
// of 4 gives the offer at index 1. Callers should ask only once the request is sure to succeed, as
// a call uses up a turn.
std::vector<int> NextOffer(LotteryState& lottery) {
    if (lottery.offers.empty()) return std::vector<int>(6, 0);
    const std::vector<int>& tags = lottery.offers[lottery.nextOffer % lottery.offers.size()];
    ++lottery.nextOffer;
    return tags;
}

}  // namespace

// Keys the pools by row id, so a repeated id keeps the later row. A row whose moneyType gives no
// balance is left out, and Draw then refuses that pool as unknown. A missing price or
// guaranteeTimes column reads as 0; a guarantee of 0 makes GuaranteeAfter leave the counter alone.
void ReadPools(LocalServerSetup& setup, LotteryState& lottery) {
    const std::vector<nlohmann::json> rows = ClientTableRows(setup, "LotteryInfoTable");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto balance = RowBalance(setup, "LotteryInfoTable", rows, i, "moneyType");
        if (!balance) continue;
        const auto& row = rows[i];
        lottery.pools[row.value("id", 0)] = {*balance, row.value("singleCost", 0), row.value("tenCost", 0), row.value("guaranteeTimes", 0)};
    }
}

// Works out each exchange once at the start, so that PayDrawn needs only a lookup by item id. A
// card row whose resultDecompose is 99001, with a Reward row 99001 of "2&70;503&3", is stored as
// 70 of item 2 and 3 of item 503.
void ReadDuplicates(LocalServerSetup& setup, LotteryState& lottery) {
    const auto rewards = LoadClientTable<Reward>(setup);
    for (const Norvane::Item& row : LoadClientTable<Norvane::Item>(setup))
        if (row.type == 1 && row.subtype == 1 && row.resultDecompose > 0)
            lottery.duplicateOf[row.id] = TableRewardItems(rewards, row.resultDecompose);
}

// Needs `itemOfType` filled, so it must run after LoadRules: the loop below walks that map, and
// with an empty map no item would get a price.
void ReadPrices(LocalServerSetup& setup, LotteryState& lottery) {
    const auto constants = LoadClientTable<ConstData>(setup);
    lottery.refreshPrice = ClientConstant(constants, ConstantRows::kLotteryRefreshPrice);
    const std::vector<nlohmann::json> goods = ClientTableRows(setup, "GoodsTable");
    for (const auto& [type, item] : lottery.itemOfType) {
        // The price is reached in two steps: the item type names a constant, and the constant's
        // value is the id of the row in the Goods table.
        const int goodsId = ClientConstant(constants, GoodsConstantOf(type));
        bool found = false;
        for (std::size_t i = 0; i < goods.size(); ++i)
            if (goods[i].value("id", 0) == goodsId) {
                found = true;
                if (const auto balance = RowBalance(setup, "GoodsTable", goods, i, "priceType"))
                    lottery.itemPrice[type] = {*balance, goods[i].value("priceNow", 0)};
            }
        if (!found)
            setup.Fail("the lottery item " + std::to_string(item) + " has no goods (goods " + std::to_string(goodsId) + ")");
    }
}

bool LoadRules(LocalServerSetup& setup, LotteryState& lottery) {
    const std::string text = setup.LoadText("Lottery/rules.json");
    if (text.empty()) return false;
    // With exceptions turned off, malformed text parses to a discarded value, which is not an
    // object, so the check below catches broken syntax and a wrong top level alike.
    const Json doc = Json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        setup.Fail("Lottery/rules.json is not a JSON object");
        return false;
    }
    // A missing key, a value of the wrong type or an item type that is not a number throws here,
    // and the single catch turns each into a failed start with its reason. Lists read before the
    // throw stay filled, so a caller must not go on after false.
    try {
        for (const auto& [type, item] : doc.at("items").items()) lottery.itemOfType[std::stoi(type)] = item.get<int>();
        // The one key that may be missing: the wait is then 86400 seconds, which is 24 hours.
        lottery.freeWait = doc.value("freeWait", 86400);
        for (const Json& offer : doc.at("offers")) lottery.offers.push_back(offer.get<std::vector<int>>());
        for (const Json& r : doc.at("rewards"))
            lottery.rewards.push_back({r.at("item").get<int>(), r.at("card").get<int>()});
        lottery.drawItems = doc.at("draw").get<std::vector<int>>();
    } catch (const std::exception& e) {
        setup.Fail(std::string("Lottery/rules.json: ") + e.what());
        return false;
    }
    // Both list sizes are divisors when the next offer or card is picked by remainder, so neither
    // list may be empty. The draw list is not checked here; Draw tests it in its loop.
    if (lottery.offers.empty() || lottery.rewards.empty()) {
        setup.Fail("Lottery/rules.json needs at least one offer and one reward");
        return false;
    }
    return true;
}

// Sets the allowances instead of adding to them, so unused refreshes and draws do not pile up, and
// several days passed at once give the same as one. The guarantee counter is not touched: it runs
// on across days.
void NewDay(LocalServerCall& call, int) {
    LotteryState& l = call.state().Get<LotteryState>();
    l.record->set_left_refresh_count(l.dailyRefreshes);
    for (auto& held : *l.times)
        if (auto it = l.dailyDraws.find(held->lottery_type()); it != l.dailyDraws.end()) {
            held->set_single_times(it->second.first);
            held->set_ten_times(it->second.second);
        }
    PushRecord(call, l);
    SprotoType::PUpdateLotteryTimesData::request times;
    times.set_data(l.times);
    call.Push<SprotoType::PUpdateLotteryTimesData>(times);
}

// The record's state runs in a circle: 0 idle, 1 choosing tags, 2 digging, 3 finished. This step
// makes the move from 2 to 3 by time; SpeedUp makes it by item, and CollectCard goes back to 0.
void FinishDueDig(LocalServerCall& call) {
    const LotteryState& seen = call.state().Peek<LotteryState>();
    // The end time itself counts as reached: a dig started at 1000 for 600 seconds ends at 1600,
    // so it is still running at 1599 and finished at 1600. The state is fetched for writing only
    // when there is something to change.
    if (!seen.record || seen.record->state() != 2 || Now(call) < seen.record->lottery_cd()) return;
    LotteryState& l = call.state().Get<LotteryState>();
    l.record->set_state(3);
    PushRecord(call, l);
}

SprotoType::PCanCardLottery::response GetRecord(const SprotoType::PCanCardLottery::request&, LocalServerCall& call) {
    LotteryState& l = call.state().Get<LotteryState>();
    SprotoType::PCanCardLottery::response rsp;
    rsp.set_result(0);
    rsp.set_data(std::make_shared<CardLotteryData>(*l.record));
    return rsp;
}

SprotoType::PEnterCardLottery::response Dig(const SprotoType::PEnterCardLottery::request& req, LocalServerCall& call) {
    LotteryState& l = call.state().Get<LotteryState>();
    SprotoType::PEnterCardLottery::response rsp;
    auto& r = *l.record;
    if (r.state() != 0) {
        call.Fail(kRefused, "the lottery is not idle");
        return rsp;
    }
    ItemOps ops = NewItemOps();
    if (req.use_item() == 0) {
        if (Now(call) < r.next_free_dt()) {
            call.Fail(kRefused, "the free dig is not due");
            return rsp;
        }
        // The next free dig is counted from this dig, not from when it fell due: due at 1000 but
        // dug at 8200, with a wait of 86400, the next comes at 94600. A dig paid with a chip
        // leaves this time alone.
        r.set_next_free_dt(Now(call) + l.freeWait);
    } else if (!TakeItems(call, l.itemOfType[kChip], 1, &ops)) {
        return rsp;
    }
    // Taken only after the free time or the chip has been settled, so a refused dig does not use
    // up an offer.
    SetOffer(r, NextOffer(l));
    r.set_state(1);
    r.set_is_up(req.is_up());
    r.set_select1(0);
    r.set_select2(0);
    r.set_select3(0);
    rsp.set_result(0);
    rsp.set_data(std::make_shared<CardLotteryData>(r));
    PushBag(call, ops);
    PushRecord(call, l);
    return rsp;
}

SprotoType::PRefreshCardLotteryTag::response RefreshTags(const SprotoType::PRefreshCardLotteryTag::request&, LocalServerCall& call) {
    LotteryState& l = call.state().Get<LotteryState>();
    SprotoType::PRefreshCardLotteryTag::response rsp;
    auto& r = *l.record;
    if (r.state() != 1 || r.left_refresh_count() < 1) {
        call.Fail(kRefused, "no refresh left");
        return rsp;
    }
    // The state and the count are checked before the charge, and the offer moves on only after it,
    // so a refusal costs neither diamonds nor a turn.
    if (!ChargeBalance(call, BalanceKind::Diamond, l.refreshPrice)) return rsp;
    const std::vector<int> tags = NextOffer(l);
    SetOffer(r, tags);
    r.set_left_refresh_count(r.left_refresh_count() - 1);
    rsp.set_result(0);
    rsp.set_tags(std::make_shared<std::vector<std::int32_t>>(tags.begin(), tags.end()));
    PushRecord(call, l);
    return rsp;
}

SprotoType::PStartCardLottery::response StartDig(const SprotoType::PStartCardLottery::request& req, LocalServerCall& call) {
    LotteryState& l = call.state().Get<LotteryState>();
    SprotoType::PStartCardLottery::response rsp;
    auto& r = *l.record;
    const auto& tags = req.tags();
    // A request without a tag list counts as zero tags and is refused below, which also keeps the
    // list from being read when it is null.
    const std::size_t n = tags ? tags->size() : 0;
    if (r.state() != 1 || n < 1 || n > 3 || req.lottery_time() <= 0) {
        call.Fail(kRefused, "not a dig the lottery can start");
        return rsp;
    }
    ItemOps ops = NewItemOps();
    if (req.is_special() == 1 && !TakeItems(call, l.itemOfType[kEnhancer], 1, &ops)) return rsp;
    // Unused places hold 0, which CollectCard skips: the tags {4, 7} are stored as 4, 7, 0.
    r.set_select1(n > 0 ? (*tags)[0] : 0);
    r.set_select2(n > 1 ? (*tags)[1] : 0);
    r.set_select3(n > 2 ? (*tags)[2] : 0);
    r.set_is_special(req.is_special());
    r.set_is_event(req.is_event());
    r.set_lottery_start_dt(Now(call));
    r.set_lottery_cd(Now(call) + req.lottery_time());
    r.set_state(2);
    rsp.set_result(0);
    PushBag(call, ops);
    PushRecord(call, l);
    return rsp;
}

SprotoType::PAccCardLottery::response SpeedUp(const SprotoType::PAccCardLottery::request&, LocalServerCall& call) {
    LotteryState& l = call.state().Get<LotteryState>();
    SprotoType::PAccCardLottery::response rsp;
    auto& r = *l.record;
    ItemOps ops = NewItemOps();
    // Checked before the accelerator is taken, so a dig that has already finished by time costs no
    // item.
    if (r.state() != 2) {
        call.Fail(kRefused, "no dig to speed up");
        return rsp;
    }
    if (!TakeItems(call, l.itemOfType[kAccelerator], 1, &ops)) return rsp;
    r.set_state(3);
    rsp.set_result(0);
    PushBag(call, ops);
    PushRecord(call, l);
    return rsp;
}

SprotoType::PCardLotteryReward::response CollectCard(const SprotoType::PCardLotteryReward::request&, LocalServerCall& call) {
    LotteryState& l = call.state().Get<LotteryState>();
    SprotoType::PCardLotteryReward::response rsp;
    auto& r = *l.record;
    if (r.state() != 3) {
        call.Fail(kRefused, "the dig is not finished");
        return rsp;
    }
    // The card depends only on the turn, not on the chosen tags. The turn moves on with each
    // collected dig and starts over after the last reward.
    const DrawnCard& reward = l.rewards[l.nextReward % l.rewards.size()];
    ++l.nextReward;
    // The reply names the drawn card even when the player owns it; what it was exchanged for goes
    // separately into `decomposed`.
    ItemList data = ItemsOf(reward.item, 1);
    ItemList decomposed = NewItemList();
    ItemOps ops = NewItemOps();
    PayDrawn(call, reward.item, decomposed, ops);
    auto chosen = std::make_shared<std::vector<std::int32_t>>();
    for (int tag : {r.select1(), r.select2(), r.select3()})
        if (tag > 0) chosen->push_back(tag);
    // The first chosen tag always takes effect here; the others with an enhancer.
    auto active = std::make_shared<std::vector<std::int32_t>>();
    // For the chosen tags {4, 7, 9}, all three are active when is_special is 1, otherwise only 4.
    for (std::size_t i = 0; i < chosen->size(); ++i)
        if (i == 0 || r.is_special() == 1) active->push_back((*chosen)[i]);
    auto entry = std::make_shared<SprotoType::CardLotteryHistoryData>();
    entry->set_card_id(reward.card);
    entry->set_time_dt(ServerCalendar::GetCurrentDateTime(call.now()).ToString());
    if (!l.history) l.history = std::make_shared<std::vector<std::shared_ptr<SprotoType::CardLotteryHistoryData>>>();
    // The newest entry goes to the front, so the history reads from latest to earliest.
    l.history->insert(l.history->begin(), entry);
    // The clearing must come after the chosen and active tags are gathered above, since both are
    // read from these fields. Back at 0, the record refuses a second collection of the same dig.
    r.set_state(0);
    r.set_select1(0);
    r.set_select2(0);
    r.set_select3(0);
    r.set_is_special(0);
    rsp.set_result(0);
    rsp.set_data(data);
    rsp.set_decompose_list(decomposed);
    rsp.set_actived_tags(active);
    rsp.set_tags(chosen);
    PushBag(call, ops);
    PushRecord(call, l);
    return rsp;
}

SprotoType::PBuyCardLotteryItem::response BuyItem(const SprotoType::PBuyCardLotteryItem::request& req, LocalServerCall& call) {
    LotteryState& l = call.state().Get<LotteryState>();
    SprotoType::PBuyCardLotteryItem::response rsp;
    auto it = l.itemOfType.find(req.lottery_item_type());
    if (it == l.itemOfType.end()) {
        call.Fail(kRefused, "no such lottery item");
        return rsp;
    }
    const Price& price = l.itemPrice[req.lottery_item_type()];
    // The charge comes first, so a player short of the price is refused before any item is paid.
    if (!ChargeBalance(call, price.balance, price.amount)) return rsp;
    PayItems(call, ItemsOf(it->second, 1));
    rsp.set_result(0);
    return rsp;
}

SprotoType::PGetCardLotteryHistory::response GetHistory(const SprotoType::PGetCardLotteryHistory::request&, LocalServerCall& call) {
    LotteryState& l = call.state().Get<LotteryState>();
    SprotoType::PGetCardLotteryHistory::response rsp;
    rsp.set_result(0);
    rsp.set_data(l.history);
    // The whole history goes out in one reply, so the total is its length, or 0 when there is no
    // list yet.
    rsp.set_total(l.history ? static_cast<std::int32_t>(l.history->size()) : 0);
    return rsp;
}

SprotoType::PGetLotteryCount::response GetDrawCounts(const SprotoType::PGetLotteryCount::request&, LocalServerCall& call) {
    SprotoType::PGetLotteryCount::response rsp;
    rsp.set_result(0);
    rsp.set_times_data(call.state().Get<LotteryState>().times);
    return rsp;
}

int GuaranteeAfter(const std::vector<int>& draws, const StoryCards& cards, int guarantee, int left, int& item) {
    if (guarantee < 1) return left;
    // The swap happens only when the guarantee is about to run out on something that is no card.
    // If the draws hold no card at all, the item stays and the counter rests at 0, so the next
    // draw tries again.
    if (cards.CardOf(item) == 0 && left <= 1)
        for (int drawn : draws)
            if (cards.CardOf(drawn) != 0) {
                item = drawn;
                break;
            }
    // Tested again because the item may have just been swapped. With a guarantee of 10, a plain
    // item at 8 left gives 7, while one at 1 left becomes a card and gives 10.
    return cards.CardOf(item) != 0 ? guarantee : std::max(left - 1, 0);
}

SprotoType::PLottery::response Draw(const SprotoType::PLottery::request& req, LocalServerCall& call) {
    using SprotoType::LotteryTimesData;
    LotteryState& l = call.state().Get<LotteryState>();
    SprotoType::PLottery::response rsp;
    const auto pool = l.pools.find(req.lottery_type());
    std::shared_ptr<LotteryTimesData> counters;
    if (l.times)
        for (const auto& t : *l.times)
            if (t && t->lottery_type() == req.lottery_type()) counters = t;
    // The pool's row gives the prices and the guarantee, the counters hold the player's remaining
    // draws, and a draw needs both.
    if ((req.times() != 1 && req.times() != 10) || pool == l.pools.end() || !counters) {
        call.Fail(kRefused, "a draw is of 1 or 10 of a pool");
        return rsp;
    }
    const bool ten = req.times() == 10;
    // Single draws and ten-draws have separate allowances: a ten-draw takes 1 from ten_times and
    // nothing from single_times.
    if ((ten ? counters->ten_times() : counters->single_times()) < 1) {
        call.Fail(kNoDrawLeft, "今日抽取次数已用完");
        return rsp;
    }
    if (!ChargeBalance(call, pool->second.balance, ten ? pool->second.ten : pool->second.single)) return rsp;
    // Lowered only after the charge has gone through, so a player short of the price keeps the
    // day's draw.
    if (ten) counters->set_ten_times(counters->ten_times() - 1);
    else counters->set_single_times(counters->single_times() - 1);
    ItemList data = NewItemList();
    ItemList decomposed = NewItemList();
    ItemOps ops = NewItemOps();
    const StoryCards& cards = call.state().Get<StoryCards>();
    int left = counters->guarantee_cd();
    // Every request starts at the front of the list, so a single draw gives its first item. A
    // ten-draw over 7 items wraps: draws 8 to 10 give the first three again. The empty test also
    // keeps the remainder from dividing by zero.
    for (int i = 0; i < req.times() && !l.drawItems.empty(); ++i) {
        int item = l.drawItems[static_cast<std::size_t>(i) % l.drawItems.size()];
        // The counter passes from draw to draw within the request. Starting at 8 with a guarantee
        // of 10 and nine plain items before a card, seven draws bring it to 1, the eighth is
        // swapped for the card and sets 10, the ninth gives 9, and the tenth, a card itself, sets
        // 10 again. This must come before the item is listed and paid, as it may change it.
        left = GuaranteeAfter(l.drawItems, cards, pool->second.guarantee, left, item);
        data->push_back(NewItem(item, 1));
        PayDrawn(call, item, decomposed, ops);
    }
    counters->set_guarantee_cd(left);
    rsp.set_result(0);
    rsp.set_data(data);
    rsp.set_reward(NewItemList());
    rsp.set_decompose_list(decomposed);
    PushBag(call, ops);
    ReportDeed(call, Deed::CardDraw, 0, req.times());
    SprotoType::PUpdateLotteryTimesData::request push;
    // Only the drawn pool's counters are sent, as a list of one copy, whereas a new day sends
    // those of all pools.
    push.set_data(std::make_shared<std::vector<std::shared_ptr<LotteryTimesData>>>(1, std::make_shared<LotteryTimesData>(*counters)));
    call.Push<SprotoType::PUpdateLotteryTimesData>(push);
    return rsp;
}

}  // namespace Norvane::LotteryRules

NORVANE_SERVER_MODULE(Lottery, setup) {
    using namespace Norvane::LotteryRules;
    using namespace SprotoType;

    LotteryState& lottery = setup.state().Get<LotteryState>();
    lottery.record = setup.LoadRecord<CardLotteryData>("Lottery/record.json");
    lottery.history = setup.LoadList<CardLotteryHistoryData>("Lottery/history.json");
    lottery.times = setup.LoadList<LotteryTimesData>("Lottery/times.json");
    // When the rules do not load, the module stops here and registers no handlers, daily step or
    // kept fields.
    if (!LoadRules(setup, lottery)) return;
    ReadPrices(setup, lottery);
    ReadPools(setup, lottery);
    ReadDuplicates(setup, lottery);
    // The allowances are copied now because the record and counters they come from go down as the
    // player refreshes and draws; NewDay needs the starting figures.
    lottery.dailyRefreshes = lottery.record->left_refresh_count();
    for (const auto& t : *lottery.times) lottery.dailyDraws[t->lottery_type()] = {t->single_times(), t->ten_times()};
    setup.EveryDay(&NewDay);
    setup.AsTimeGoes(&FinishDueDig);
    // The two turn counters are kept with the player's data, so offers and cards go on in turn
    // after a restart. Rules, prices, pools and exchanges are not kept: they are read from their
    // files at each start.
    setup.Keep<LotteryState>([](Norvane::KeptFields& kept, LotteryState& s) {
        kept("record", s.record)("history", s.history)("times", s.times)("next_offer", s.nextOffer);
        kept("next_reward", s.nextReward);
    });

    setup.Handle<PCanCardLottery>(&GetRecord);
    setup.Handle<PEnterCardLottery>(&Dig);
    setup.Handle<PRefreshCardLotteryTag>(&RefreshTags);
    setup.Handle<PStartCardLottery>(&StartDig);
    setup.Handle<PAccCardLottery>(&SpeedUp);
    setup.Handle<PCardLotteryReward>(&CollectCard);
    setup.Handle<PBuyCardLotteryItem>(&BuyItem);
    setup.Handle<PGetCardLotteryHistory>(&GetHistory);
    setup.Handle<PGetLotteryCount>(&GetDrawCounts);
    setup.Handle<PLottery>(&Draw);
}
