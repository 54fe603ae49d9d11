// The local server's side of the temple fair (TempleRules.h): the rules, and the module that
// registers them with the fair's sample data and its rows of the client's tables.
//
// Data: Temple/state.json (ActivityTempleData at the start), Temple/rules.json ({"groups":
// [[riddle ids]...], "coin_item": id, "right": [ItemData...], "wrong": [...], "lottery":
// [[ItemData...]...], "sticks": [stick ids], "sign_prize": [...]}), Temple/goods.json (the shop's
// goods states, a list of ActivityGoodsData).
#include "localserver/modules/TempleRules.h"

#include "localserver/ClientTables.h"
#include "localserver/modules/EventGoods.h"
#include "localserver/ItemListJson.h"
#include "localserver/LocalServerState.h"
#include "localserver/PaidItems.h"
#include "localserver/RecordJson.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/ActivityGoodsData.h"
#include "protocol/SprotoType/ActivityRiddleData.h"
#include "protocol/SprotoType/ActivityTempleData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PUpdateActivityTempleData.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Norvane::TempleRules {
namespace {

using namespace SprotoType;

// Refusal codes handed to call.Fail. Some cover several cases: kNoSuchRiddle also answers a riddle
// already solved, one of an earlier group, and a result other than 1 or 2.
constexpr int kNoSuchRiddle = 3501;
constexpr int kTooFewTries = 3502;
constexpr int kNoPrayerLeft = 3504;
constexpr int kNoRiddles = 3505;
constexpr int kNoSuchGoods = 3506;
constexpr int kGoodsNotOnSale = 3507;
constexpr int kNoTicket = 3509;
constexpr int kCoins = 10;

// A snapshot of the record for replies and pushes, so a later setter call on s.data does not
// change a message already filled.
std::shared_ptr<ActivityTempleData> Copy(const TempleState& s) { return std::make_shared<ActivityTempleData>(*s.data); }

// Pays the items: the fair's coins (the coin item) into the record, the rest as every reward is
// paid; what was paid, in the order given.
ItemList Pay(LocalServerCall& call, TempleState& s, const ItemList& items) {
    // The items that are not coins are gathered first and paid in one PayItems call; the second
    // loop then puts the result back in the given order. With A, coin, B the call pays A and B,
    // and the answer is A, coin, B.
    auto others = NewItemList();
    if (items)
        for (const auto& item : *items)
            if (item && item->item_id() != s.coinItem) others->push_back(item);
    const ItemList paidOthers = PayItems(call, others);
    auto paid = NewItemList();
    // Index of the next entry of paidOthers to show. It moves only on items that are not coins,
    // and the bound check below keeps a shorter answer from being read past its end.
    std::size_t next = 0;
    if (items)
        for (const auto& item : *items) {
            if (!item) continue;
            if (item->item_id() != s.coinItem) {
                if (next < paidOthers->size()) paid->push_back((*paidOthers)[next++]);
                continue;
            }
            // Coins live in the fair's record, not among the player's items. A negative count adds
            // 0 and so cannot lower the balance.
            s.data->set_coin_count(s.data->coin_count() + std::max<int64_t>(0, item->count()));
            // The answer gets its own copy, as the item belongs to the rules and is paid again
            // later.
            paid->push_back(std::make_shared<ItemData>(*item));
        }
    return paid;
}

// Call it after the last change to the record: the push shows the record as it is at this moment.
void PushRecord(LocalServerCall& call, const TempleState& s) {
    PUpdateActivityTempleData::request push;
    push.set_data(Copy(s));
    call.Push<PUpdateActivityTempleData>(push);
}

// Takes `price` diamonds; false (and the refusal) when the player holds fewer.
bool Charge(LocalServerCall& call, int64_t price) { return ChargeBalance(call, BalanceKind::Diamond, price); }

}  // namespace

// Fills s while it reads, so after a false return s may hold part of the rules, and why says what
// was wrong. A missing list counts as empty, but coin_item is required.
bool ReadRules(const std::string& text, TempleState& s, std::string& why) {
    // With exceptions off, broken JSON gives a discarded value, which the object check below
    // refuses like any other text that is not an object.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        why = "not a JSON object";
        return false;
    }
    for (const auto& group : doc.value("groups", nlohmann::json::array())) {
        std::vector<int> ids;
        if (group.is_array())
            for (const auto& id : group)
                if (id.is_number_integer()) ids.push_back(id.get<int>());
        // Ids that are not integers were skipped above, so a group such as [1, "x", 3] arrives
        // here with two ids and is refused.
        if (ids.size() != 3) {
            why = "a riddle group without three integer ids";
            return false;
        }
        s.groups.push_back(std::move(ids));
    }
    if (!ReadItemList(doc.value("right", nlohmann::json::array()), s.right, why) ||
        !ReadItemList(doc.value("wrong", nlohmann::json::array()), s.wrong, why))
        return false;
    // Each entry is the item list of one prize; their order here is the order in which Pray hands
    // them out.
    for (const auto& prize : doc.value("lottery", nlohmann::json::array())) {
        ItemList items;
        if (!ReadItemList(prize, items, why)) return false;
        s.lottery.push_back(items);
    }
    if (!ReadItemList(doc.value("sign_prize", nlohmann::json::array()), s.signPrize, why)) return false;
    s.coinItem = doc.value("coin_item", 0);
    // A missing key reads as 0 and ends here too. Pay needs a real id to tell the coins from the
    // other items.
    if (s.coinItem <= 0) {
        why = "no coin_item";
        return false;
    }
    for (const auto& id : doc.value("sticks", nlohmann::json::array())) {
        if (!id.is_number_integer()) {
            why = "a stick id that is not an integer";
            return false;
        }
        s.sticks.push_back(id.get<int>());
    }
    return true;
}

// Puts the next group into the record with all its riddles open (state 0), going round the groups:
// with two groups the deals use 0, 1, 0. Without groups the record stays as it is.
void DealGroup(TempleState& s) {
    if (s.groups.empty()) return;
    const std::vector<int>& ids = s.groups[s.nextGroup % s.groups.size()];
    ++s.nextGroup;
    auto riddles = std::make_shared<std::vector<std::shared_ptr<ActivityRiddleData>>>();
    for (int id : ids) {
        auto r = std::make_shared<ActivityRiddleData>();
        r->set_id(id);
        r->set_state(0);
        riddles->push_back(r);
    }
    s.data->set_riddle_data(riddles);
    // The number grows with every deal, even when the same riddles return, so AnswerRiddle can
    // tell an answer to the present deal from one to an earlier deal.
    s.data->set_riddle_group(s.data->riddle_group() + 1);
}

// The free refresh and free prayer are set back to their daily value and do not add up. The number
// of days passed is not used: three days away give the same as one.
void NewDay(LocalServerCall& call, int) {
    auto& s = call.state().Get<TempleState>();
    s.data->set_is_free_refresh_riddle(s.daily.freeRefresh);
    s.data->set_is_free_lottery(s.daily.freePrayer);
    // Tries and tickets are topped up to the daily value, and a larger stock is kept: with 5 a
    // day, 2 becomes 5 and 8 stays 8.
    s.data->set_riddle_count(std::max(s.data->riddle_count(), s.daily.tries));
    s.data->set_signin_ticket(std::max(s.data->signin_ticket(), s.daily.tickets));
    PushRecord(call, s);
}

PGetActivityTempleData::response GetRecord(const PGetActivityTempleData::request&, LocalServerCall& call) {
    PGetActivityTempleData::response rsp;
    rsp.set_result(0);
    rsp.set_data(Copy(call.state().Get<TempleState>()));
    return rsp;
}

PRefreshActivityTempleRiddleData::response RefreshRiddles(const PRefreshActivityTempleRiddleData::request&, LocalServerCall& call) {
    auto& s = call.state().Get<TempleState>();
    PRefreshActivityTempleRiddleData::response rsp;
    // Checked before the price is taken, so nobody pays for a refresh that has no group to deal.
    if (s.groups.empty()) {
        call.Fail(kNoRiddles, "暂无灯谜");
        return rsp;
    }
    // The free refresh is used up first. When the diamonds do not suffice, Charge has already set
    // the refusal, and the riddles stay.
    if (s.data->is_free_refresh_riddle() > 0) s.data->set_is_free_refresh_riddle(0);
    else if (!Charge(call, s.data->riddle_refresh_consume())) return rsp;
    DealGroup(s);
    rsp.set_result(0);
    rsp.set_data(Copy(s));
    PushRecord(call, s);
    return rsp;
}

// The request itself says how the riddle went: 1 is right, 2 is wrong, and that number becomes the
// riddle's state. The tries are taken before the reward is paid.
PActivityTempleRiddleResult::response AnswerRiddle(const PActivityTempleRiddleResult::request& req, LocalServerCall& call) {
    auto& s = call.state().Get<TempleState>();
    auto& d = *s.data;
    PActivityTempleRiddleResult::response rsp;
    std::shared_ptr<ActivityRiddleData> riddle;
    if (d.riddle_data() && req.riddle_group() == d.riddle_group())
        for (const auto& r : *d.riddle_data())
            if (r && r->id() == req.id()) riddle = r;
    // Only state 1 closes a riddle; one answered wrongly (state 2) may be tried again for another
    // riddle_consume tries.
    if (!riddle || riddle->state() == 1 || (req.result() != 1 && req.result() != 2)) {
        call.Fail(kNoSuchRiddle, "灯谜不存在");
        return rsp;
    }
    if (d.riddle_count() < d.riddle_consume()) {
        call.Fail(kTooFewTries, "猜谜次数不足");
        return rsp;
    }
    d.set_riddle_count(d.riddle_count() - d.riddle_consume());
    riddle->set_state(req.result());
    rsp.set_items(Pay(call, s, req.result() == 1 ? s.right : s.wrong));
    // The group counts as solved when every riddle is in state 1: states 1, 1, 2 keep it, 1, 1, 1
    // bring the next one.
    bool solved = true;
    for (const auto& r : *d.riddle_data())
        if (r && r->state() != 1) solved = false;
    // Dealt before the copies below, so the reply and the push already show the new riddles.
    if (solved) DealGroup(s);
    rsp.set_result(0);
    rsp.set_data(Copy(s));
    PushRecord(call, s);
    return rsp;
}

PActivityTempleLottery::response Pray(const PActivityTempleLottery::request&, LocalServerCall& call) {
    auto& s = call.state().Get<TempleState>();
    auto& d = *s.data;
    PActivityTempleLottery::response rsp;
    // insurance_times counts the prayers made and lottery_num is their limit. NewDay does not
    // reset the count, so the limit is not a daily one.
    if (d.insurance_times() >= d.lottery_num()) {
        call.Fail(kNoPrayerLeft, "祈福次数已用完");
        return rsp;
    }
    if (d.is_free_lottery() > 0) d.set_is_free_lottery(0);
    else if (!Charge(call, d.lottery_consume())) return rsp;
    d.set_insurance_times(d.insurance_times() + 1);
    auto paid = NewItemList();
    if (!s.lottery.empty()) {
        // The prizes come in turn, not by chance: with three of them, prayers 0, 1, 2, 3 give
        // prizes 0, 1, 2, 0.
        const ItemList prize = Pay(call, s, s.lottery[s.prayers++ % s.lottery.size()]);
        paid->insert(paid->end(), prize->begin(), prize->end());
    }
    // Countdown to the guaranteed reward, one step a prayer: from 3 left, the third prayer pays it
    // on top of its own prize. State 1 then stops the countdown, so it is paid once.
    if (d.insurance_state() == 0 && d.left_insurance_times() > 0) {
        d.set_left_insurance_times(d.left_insurance_times() - 1);
        if (d.left_insurance_times() == 0) {
            d.set_insurance_state(1);
            const ItemList guaranteed = Pay(call, s, TableRewardItems(s.rewards, static_cast<int>(d.insurance_reward())));
            paid->insert(paid->end(), guaranteed->begin(), guaranteed->end());
        }
    }
    rsp.set_result(0);
    rsp.set_items(paid);
    rsp.set_data(Copy(s));
    PushRecord(call, s);
    return rsp;
}

PActivityTempleSignIn::response DrawStick(const PActivityTempleSignIn::request&, LocalServerCall& call) {
    auto& s = call.state().Get<TempleState>();
    auto& d = *s.data;
    PActivityTempleSignIn::response rsp;
    // Having no sticks is refused as well, since the modulo below would otherwise divide by zero.
    if (d.signin_ticket() < 1 || s.sticks.empty()) {
        call.Fail(kNoTicket, "求签次数不足");
        return rsp;
    }
    d.set_signin_ticket(d.signin_ticket() - 1);
    // The drawn sticks go into a new list, so the one the record held until now is not changed
    // under anyone still holding it.
    auto drawn = std::make_shared<std::vector<int32_t>>();
    if (d.signin_data()) *drawn = *d.signin_data();
    // The number of sticks drawn so far picks the next: with two sticks, draws 1, 2, 3 give sticks
    // 0, 1, 0.
    drawn->push_back(s.sticks[drawn->size() % s.sticks.size()]);
    d.set_signin_data(drawn);
    // Counts from 1 and includes the stick just drawn; both the milestone and the sign rows go by
    // it.
    const int draw = static_cast<int>(drawn->size());
    auto paid = NewItemList();
    const ItemList prize = Pay(call, s, s.signPrize);
    paid->insert(paid->end(), prize->begin(), prize->end());
    // Equality, not "at least", pays the milestone at that one draw; the list only grows here, so
    // later draws do not meet it again.
    if (draw == d.signin_reward_num() && d.signin_item() > 0) {
        const ItemList got = Pay(call, s, ItemsOf(d.signin_item(), 1));
        paid->insert(paid->end(), got->begin(), got->end());
    }
    // A row holds a reward id and an sp_id. A reward id of 0 pays nothing, yet the row's sp_id is
    // still answered; without a row the answer is -1.
    const auto row = s.signRows.find(draw);
    if (row != s.signRows.end() && row->second.first > 0) {
        const ItemList shown = Pay(call, s, TableRewardItems(s.rewards, row->second.first));
        paid->insert(paid->end(), shown->begin(), shown->end());
    }
    rsp.set_result(0);
    rsp.set_items(paid);
    rsp.set_spds_id(row == s.signRows.end() ? -1 : row->second.second);
    rsp.set_data(Copy(s));
    PushRecord(call, s);
    return rsp;
}

PGetActivityTempleShopData::response GetGoods(const PGetActivityTempleShopData::request&, LocalServerCall& call) {
    PGetActivityTempleShopData::response rsp;
    rsp.set_result(0);
    rsp.set_data(call.state().Get<TempleState>().goods);
    return rsp;
}

PBuyActivityTempleGoods::response BuyGoods(const PBuyActivityTempleGoods::request& req, LocalServerCall& call) {
    auto& s = call.state().Get<TempleState>();
    PBuyActivityTempleGoods::response rsp;
    const int64_t num = req.num();
    // Checks the goods, the offer and the number, and works out the cost. On a refusal sale.goods
    // is empty and nothing has been taken.
    const auto sale = FindGoodsOnSale(s.goods, s.offers, req.goods_id(), num, call, kNoSuchGoods, kGoodsNotOnSale);
    if (!sale.goods) return rsp;
    const auto& goods = sale.goods;
    const EventOffer& offer = *sale.offer;
    const int64_t cost = sale.cost;
    // An offer without a balance is paid with the fair's coins from the record, any other from the
    // player's balance it names.
    if (!offer.balance) {
        if (s.data->coin_count() < cost) {
            call.Fail(kNotEnough, "铜钱不足");
            return rsp;
        }
        s.data->set_coin_count(s.data->coin_count() - cost);
    } else if (!ChargeBalance(call, *offer.balance, cost)) {
        return rsp;
    }
    // Only reached once the price is paid, so a refused purchase leaves the stock alone.
    TakeFromStock(*goods, num);
    rsp.set_result(0);
    rsp.set_items(PayItems(call, offer.items, static_cast<int>(num)));
    // Only the goods bought are sent back, copied after the stock was lowered. The record travels
    // in this reply too, without a separate push.
    rsp.set_data(std::make_shared<std::vector<std::shared_ptr<ActivityGoodsData>>>(1, std::make_shared<ActivityGoodsData>(*goods)));
    rsp.set_temple_data(Copy(s));
    return rsp;
}

}  // namespace Norvane::TempleRules

NORVANE_SERVER_MODULE(Temple, setup) {
    using namespace Norvane::TempleRules;
    using namespace SprotoType;

    auto& temple = setup.state().Get<TempleState>();
    temple.data = setup.LoadRecord<ActivityTempleData>("Temple/state.json");
    std::string why;
    // Must come before DealGroup below, which takes its riddles from the groups read here.
    if (!ReadRules(setup.LoadText("Temple/rules.json"), temple, why)) setup.Fail("Temple/rules.json: " + why);
    temple.goods = setup.LoadList<ActivityGoodsData>("Temple/goods.json");
    temple.offers = Norvane::ReadTableOffers(setup, "ActivityGoodsTable", kCoins, kEvent);
    temple.rewards = Norvane::LoadClientTable<Norvane::Reward>(setup);
    // Keyed by the number of the draw; DrawStick looks its own draw up here. Missing columns read
    // as no reward and no sp_id (-1).
    for (const auto& row : Norvane::ClientTableRows(setup, "ActivityTempleSignRewardTable"))
        temple.signRows[row.value("num", 0)] = {row.value("reward_id", 0), row.value("sp_id", -1)};
    // The fortune screen shows the milestone prize as one item's icon, without a count: one of a
    // balance (diamonds, gold, energy) would be a prize of 1.
    if (temple.data->signin_item() >= 1 && temple.data->signin_item() <= 3)
        setup.Fail("Temple/state.json: signin_item " + std::to_string(temple.data->signin_item()) +
                   " is a balance; the milestone pays one of it, which its screen shows without a count");
    // The record starts at the first group of the rules.
    temple.data->set_riddle_group(0);
    // Raises the group number from 0 to 1, so the first riddles are answered under group 1.
    DealGroup(temple);
    // Kept are the record, the goods and the two turn counters, without which the riddles and
    // prizes would begin their round anew. Rules, offers and reward rows are read from the data at
    // each start.
    setup.Keep<TempleState>([](Norvane::KeptFields& kept, TempleState& s) {
        kept("data", s.data)("goods", s.goods)("next_group", s.nextGroup)("prayers", s.prayers);
    });
    // Every day the free riddle refresh and the free prayer are there again, as in the sample.
    temple.daily = {temple.data->is_free_refresh_riddle(), temple.data->is_free_lottery(), temple.data->riddle_count(),
                    temple.data->signin_ticket()};
    setup.EveryDay(&NewDay);

    setup.Handle<PGetActivityTempleData>(&GetRecord);
    setup.Handle<PRefreshActivityTempleRiddleData>(&RefreshRiddles);
    setup.Handle<PActivityTempleRiddleResult>(&AnswerRiddle);
    setup.Handle<PActivityTempleLottery>(&Pray);
    setup.Handle<PActivityTempleSignIn>(&DrawStick);
    setup.Handle<PGetActivityTempleShopData>(&GetGoods);
    setup.Handle<PBuyActivityTempleGoods>(&BuyGoods);
}
