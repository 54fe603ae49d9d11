// The local server's side of the shop's purchases (ShopRules.h): the rules, and the module that
// registers them with the shop's sample data and the Recharge rows of the client's tables.
//
// Data: Shop/topup.json (a PGetTopUpData reply: the recharge state at the start),
// Shop/time_limit_pack.json (a TimeLimitPackData), Shop/products.json (the Recharge rows on sale:
// [{"id": 101}, {"id": 1001, "monthly_card_days": 30}, ...]; a product of the time-limited offer
// names its pack, "time_limit_pack": 7101, which a delivery marks bought).
#include "localserver/modules/ShopRules.h"

#include "localserver/ClientTables.h"
#include "localserver/modules/EventStates.h"
#include "localserver/IdEntriesJson.h"
#include "localserver/ItemListJson.h"
#include "localserver/LocalServerState.h"
#include "localserver/modules/MonthlyCard.h"
#include "localserver/PaidItems.h"
#include "localserver/PlayerPushes.h"
#include "localserver/PurchaseDeliveries.h"
#include "localserver/PurchaseLimits.h"
#include "localserver/RecordJson.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "protocol/SprotoType/PUpdateFirstState.h"
#include "protocol/SprotoType/PUpdatePlayerData.h"
#include "protocol/SprotoType/PUpdateTimeLimitPackData.h"
#include "protocol/SprotoType/PUpdateTopUpDiamondShopData.h"
#include "protocol/SprotoType/PUpdateTopUpGiftBagData.h"
#include "protocol/SprotoType/PUpdateTopUpLimitBagData.h"
#include "protocol/SprotoType/PUpdateTopUpMonthlyCardData.h"
#include "protocol/SprotoType/PUpdateTopUpSuccess.h"
#include "protocol/SprotoType/TimeLimitPackData.h"
#include "protocol/SprotoType/TimeLimitPackDataDetail.h"
#include "protocol/SprotoType/TopUpDiamondShopData.h"
#include "protocol/SprotoType/TopUpGiftBagData.h"
#include "protocol/SprotoType/TopUpLimitBagData.h"
#include "protocol/SprotoType/TopUpMonthlyCardData.h"

#include <algorithm>

namespace Norvane::ShopRules {
namespace {

using namespace SprotoType;

// Orders placed with this pay method are answered through the pushed verdict in QueryPayment, and
// CloseUnpaidOrders leaves them open however long they wait.
constexpr int kStorePayMethod = 1000;
constexpr int kDiamondPack = 3;  // the Recharge row type whose extraData is a first-purchase bonus
constexpr int kFirstPurchaseEvent = 5001;
// Error codes of this server (answered with their text).
constexpr int kNoSuchProduct = 2001;
// Answers both a used-up daily count and a used-up total, and a refusal by PurchaseLimits as well.
constexpr int kSoldOutToday = 2002;
constexpr int kNoFirstGift = 2003;
// The refusal of a payment whose trade id was delivered already.
constexpr const char* kTradeDeliveredText = "该笔交易已到账，不再重复发放";

// A store receipt as the client sends it.
bool IsStoreReceipt(const std::string& extInfo) {
    // With exceptions off, text that is not JSON parses to a discarded value. That is no object,
    // so empty or broken text gives false instead of throwing.
    const nlohmann::json doc = nlohmann::json::parse(extInfo, nullptr, false);
    return doc.is_object() && doc.contains("receipt_data") && doc["receipt_data"].is_string() &&
           !doc["receipt_data"].get<std::string>().empty();
}

// The pointer returned shares the row held in the list, so a setter called on it changes the
// shop's own record. A null list or an unknown id gives null, and null rows are skipped.
template <class R>
std::shared_ptr<R> FindById(const sproto::RecordList<R>& list, int id) {
    if (!list) return nullptr;
    for (const auto& r : *list)
        if (r && r->id() == id) return r;
    return nullptr;
}

// Whether the product may be ordered now (the day's and the total limits).
bool Available(const ShopState& shop, int rechargeId) {
    // A product with a row in neither list has no limit here and passes. A limit bag needs both
    // counts above 0: 1 left today with a total of 0 is still refused.
    if (const auto pack = FindById(shop.topUp->gift_bag(), rechargeId); pack && pack->left_times() <= 0) return false;
    if (const auto bag = FindById(shop.topUp->limit_bag(), rechargeId);
        bag && (bag->left_times() <= 0 || bag->total_left_times() <= 0))
        return false;
    return true;
}

// Hands out what the order's product delivers and pushes the changed state; returns the items.
ItemList Deliver(LocalServerCall& call, ShopState& shop, int rechargeId) {
    // The steps below share one rule: change the record first, then push that same record, so the
    // client sees the state after the delivery. Callers mark the order delivered before coming
    // here; nothing in this function stops a second payout for the same order.
    auto delivered = NewItemList();
    const auto product = shop.products.find(rechargeId);
    const auto diamonds = FindById(shop.topUp->diamond_shop(), rechargeId);
    if (product != shop.products.end()) {
        delivered = PayItems(call, product->second.items);
        // The bonus has to be paid while the row's state still shows the first purchase. The block
        // further down sets it to 1, and from then on only the product's own items are paid.
        if (diamonds && diamonds->state() != 1) {
            const auto bonus = PayItems(call, product->second.firstBonus);
            delivered->insert(delivered->end(), bonus->begin(), bonus->end());
        }
        if (int days = product->second.monthlyCardDays; days > 0) {
            auto card = shop.topUp->monthly_card() ? shop.topUp->monthly_card() : std::make_shared<TopUpMonthlyCardData>();
            // Days add up: a card with 12 days left and a 30-day product gives 42. A player
            // without a card gets a new record, counted from its default days.
            card->set_left_days(card->left_days() + days);
            shop.topUp->set_monthly_card(card);
            PUpdateTopUpMonthlyCardData::request push;
            push.set_data(card);
            call.Push<PUpdateTopUpMonthlyCardData>(push);
            // Must follow the change of left_days, because MatchEnergyCap decides by
            // HasMonthlyCard, which reads that count.
            MatchEnergyCap(call);
        }
        if (int pack = product->second.timeLimitPack; pack > 0 && shop.timeLimitPack && shop.timeLimitPack->pack_data()) {
            for (const auto& entry : *shop.timeLimitPack->pack_data())
                if (entry && entry->id() == pack) entry->set_state(1);  // bought
            PUpdateTimeLimitPackData::request push;
            push.set_data(shop.timeLimitPack);
            call.Push<PUpdateTimeLimitPackData>(push);
        }
    }
    if (const auto pack = FindById(shop.topUp->gift_bag(), rechargeId)) {
        // The count goes down on delivery, not when the order is placed; the floor keeps it from
        // falling below 0.
        pack->set_left_times(std::max(0, pack->left_times() - 1));
        PUpdateTopUpGiftBagData::request push;
        push.set_data(pack);
        call.Push<PUpdateTopUpGiftBagData>(push);
    }
    if (diamonds && diamonds->state() != 1) {
        diamonds->set_state(1);  // the first-purchase bonus is used
        PUpdateTopUpDiamondShopData::request push;
        push.set_data(diamonds);
        call.Push<PUpdateTopUpDiamondShopData>(push);
    }
    if (const auto bag = FindById(shop.topUp->limit_bag(), rechargeId)) {
        // One purchase uses up one of today's count and one of the total. NewDay refills only the
        // first, and no further than the second allows.
        bag->set_left_times(std::max(0, bag->left_times() - 1));
        bag->set_total_left_times(std::max(0, bag->total_left_times() - 1));
        PUpdateTopUpLimitBagData::request push;
        push.set_data(bag);
        call.Push<PUpdateTopUpLimitBagData>(push);
    }
    // first_state runs 0 (nothing bought), 1 (gift claimable), 2 (gift taken). Testing for 0 makes
    // the first delivery of whatever product open the gift, and keeps later ones from reopening it
    // once claimed.
    if (shop.topUp->first_state() == 0) {
        shop.topUp->set_first_state(1);  // the first-purchase gift may be claimed
        PUpdateFirstState::request push;
        push.set_first_state(1);
        call.Push<PUpdateFirstState>(push);
        // The first-purchase event opens: the main screen's entry offers the gift.
        SetEventState(call, kFirstPurchaseEvent, 1);
    }
    // Reported last, when the shop's own counts and states already include this purchase.
    call.state().Get<PurchaseDeliveries>().Report(call, rechargeId);
    return delivered;
}

// The channel orders unpaid for kUnpaidOrderSeconds are closed (an older store's, which carry
// no time, at once).
void CloseUnpaidOrders(ShopState& shop, std::int64_t now) {
    // Delivered orders stay in the map whatever their age, since TradeDelivered searches them to
    // recognise a trade id used before. An order closed here is unknown to a later QueryPayment.
    std::erase_if(shop.orders, [now](const auto& entry) {
        const Order& order = entry.second;
        return !order.delivered && order.payMethod != kStorePayMethod && now - order.placed >= kUnpaidOrderSeconds;
    });
}

// Whether an order was delivered for that trade id already.
bool TradeDelivered(const ShopState& shop, const std::string& tradeId) {
    // Looks across the orders, not just at the one asked about, so one trade id cannot pay for two
    // of them.
    return std::any_of(shop.orders.begin(), shop.orders.end(),
                       [&](const auto& entry) { return entry.second.delivered && entry.second.tradeId == tradeId; });
}

// The states used are 0 for delivered, 1 for a payment not accepted and 2 for one delivered
// earlier. Null items are sent as an empty list.
void PushVerdict(LocalServerCall& call, const std::string& tranId, int state, ItemList items) {
    PUpdateTopUpSuccess::request push;
    push.set_tran_id(tranId);
    push.set_state(state);
    push.set_data(items ? items : NewItemList());
    call.Push<PUpdateTopUpSuccess>(push);
}

}  // namespace

// Fills in only what the products file states. The items and the first-purchase bonus come from
// the Recharge rows, so ReadShownRewards has to run afterwards on the same map.
bool ReadProducts(const std::string& text, std::map<int, Product>& out, std::string& why) {
    return ReadEntriesById(nlohmann::json::parse(text, nullptr, false), "entry", why, [&](int id, const nlohmann::json& entry) {
        Product product;
        product.monthlyCardDays = entry.value("monthly_card_days", 0);
        product.timeLimitPack = entry.value("time_limit_pack", 0);
        product.energyCapRaise = entry.value("energy_cap_raise", 0);
        out[id] = std::move(product);
        return true;
    });
}

// Reads extraData in three ways. For a diamond pack it is the Reward row of the first-purchase
// bonus; for a product with monthly card days, the Reward row paid each day; for other rows, the
// purchases allowed per day. So extraData 2 on an ordinary pack sets its daily limit to 2, while
// on a diamond pack it names Reward row 2.
void ReadShownRewards(LocalServerSetup& setup, const std::vector<nlohmann::json>& rows, ShopState& shop) {
    const std::vector<Reward> rewards = LoadClientTable<Reward>(setup);
    for (const auto& row : rows) {
        const int id = row.value("id", 0);
        const int extra = row.value("extraData", -1);
        const auto product = shop.products.find(id);
        if (product != shop.products.end()) {
            product->second.items = TableRewardItems(rewards, row.value("showReward", 0));
            if (row.value("type", 0) == kDiamondPack && extra > 0) product->second.firstBonus = TableRewardItems(rewards, extra);
        }
        // The card test comes first so that a card's Reward row is not taken for a daily limit.
        // Limits are noted even for rows whose product is not on sale; they have an effect only
        // where a gift or limit bag has the same id.
        if (product != shop.products.end() && product->second.monthlyCardDays > 0) shop.cardReward = TableRewardItems(rewards, extra);
        else if (row.value("type", 0) != kDiamondPack && extra > 0) shop.dailyLimits[id] = extra;
    }
    // Also catches a product whose id has no Recharge row at all, since nothing has filled its
    // items by then.
    for (const auto& [id, product] : shop.products)
        if (!product.items || product.items->empty())
            setup.Fail("Shop/products.json: product " + std::to_string(id) + " has no Recharge row with a reward to show");
}

ItemList ReadFirstGift(LocalServerSetup& setup) {
    auto gift = NewItemList();
    const std::vector<Reward> rewards = LoadClientTable<Reward>(setup);
    for (const auto& row : ClientTableRows(setup, "ActivityTable")) {
        if (row.value("id", 0) != kFirstPurchaseEvent) continue;
        // The cell holds JSON as text, so it needs a parse of its own. If it is no object the
        // search ends, and an empty gift is reported as a setup failure below.
        const nlohmann::json settings = nlohmann::json::parse(row.value("effectValue", ""), nullptr, false);
        if (!settings.is_object()) break;
        for (const char* key : {"gift_reward_id", "msgSkin_reward_id"}) {
            const ItemList part = TableRewardItems(rewards, settings.value(key, 0));
            gift->insert(gift->end(), part->begin(), part->end());
        }
    }
    if (gift->empty()) setup.Fail("the client's Activity table shows no first-purchase gift (event 5001)");
    return gift;
}

// Purchase counts are set back to the limit, not added up, so several days away refill them once.
// Only the monthly card uses the number of days.
void NewDay(LocalServerCall& call, int days) {
    ShopState& shop = call.state().Get<ShopState>();
    const std::map<int, int>& limits = shop.dailyLimits;
    if (shop.topUp->gift_bag())
        for (const auto& pack : *shop.topUp->gift_bag()) {
            const auto limit = pack ? limits.find(pack->id()) : limits.end();
            // Packs without a daily limit keep their count, and a pack already at its limit causes
            // no push.
            if (limit == limits.end() || pack->left_times() == limit->second) continue;
            pack->set_left_times(limit->second);
            PUpdateTopUpGiftBagData::request push;
            push.set_data(pack);
            call.Push<PUpdateTopUpGiftBagData>(push);
        }
    if (shop.topUp->limit_bag())
        for (const auto& bag : *shop.topUp->limit_bag()) {
            const auto limit = bag ? limits.find(bag->id()) : limits.end();
            if (limit == limits.end()) continue;
            // With a daily limit of 3 and 2 left in total, the bag gets 2 for today. With a total
            // of 0 it stays sold out.
            const int left = std::min(limit->second, bag->total_left_times());
            if (bag->left_times() == left) continue;
            bag->set_left_times(left);
            PUpdateTopUpLimitBagData::request push;
            push.set_data(bag);
            call.Push<PUpdateTopUpLimitBagData>(push);
        }
    if (const auto& card = shop.topUp->monthly_card(); card && card->left_days() > 0) {
        // Pays for the days passed, but no more than the card still had: 5 days away with 3 left
        // pays three rewards and leaves 0.
        const int paid = std::min(days, card->left_days());
        PayItems(call, shop.cardReward, paid);
        card->set_left_days(card->left_days() - paid);
        PUpdateTopUpMonthlyCardData::request push;
        push.set_data(card);
        call.Push<PUpdateTopUpMonthlyCardData>(push);
        // Runs after the days are taken off, so a card that has just reached 0 also loses its
        // higher energy maximum.
        MatchEnergyCap(call);
    }
}

// Brings the player's energy maximum in line with the card. energyRaised holds what was already
// added, so only the difference is applied and repeated calls change nothing. With a raise of 20,
// a maximum of 100 becomes 120 when the card starts, and 120 + 0 - 20 = 100 when it ends.
void MatchEnergyCap(LocalServerCall& call) {
    ShopState& shop = call.state().Get<ShopState>();
    const int wanted = HasMonthlyCard(call.state()) ? shop.cardEnergyRaise : 0;
    if (wanted == shop.energyRaised) return;
    PlayerData& player = *call.state().player;
    // Has to come before set_max_hp; otherwise the time already passed would be counted against
    // the new maximum.
    RecoverEnergy(call);  // the points due under the old maximum
    player.set_max_hp(std::max(0, player.max_hp() + wanted - shop.energyRaised));
    shop.energyRaised = wanted;
    RecoverEnergy(call);  // the wait for the next point starts below the new maximum, stops at it
    // A record with just the three energy fields set, so the push carries what changed and not the
    // whole player.
    auto changed = std::make_shared<PlayerData>();
    changed->set_max_hp(player.max_hp());
    changed->set_cur_hp(player.cur_hp());
    changed->set_next_coverty_hp(player.next_coverty_hp());
    PushPlayerChange(call, changed);
}

PGetTopUpData::response GetTopUp(const PGetTopUpData::request&, LocalServerCall& call) {
    // The reply is a copy, so setting result leaves the stored record as it was.
    PGetTopUpData::response rsp = *call.state().Get<ShopState>().topUp;
    rsp.set_result(0);
    return rsp;
}

PGetTimeLimitPackData::response GetTimeLimitPack(const PGetTimeLimitPackData::request&, LocalServerCall& call) {
    PGetTimeLimitPackData::response rsp;
    rsp.set_result(0);
    rsp.set_data(call.state().Get<ShopState>().timeLimitPack);
    return rsp;
}

PViewTimeLimitePack::response SeeTimeLimitPack(const PViewTimeLimitePack::request&, LocalServerCall& call) {
    // Without a pack there is nothing to mark, and the reply is still a success.
    if (auto& pack = call.state().Get<ShopState>().timeLimitPack) pack->set_is_new(0);
    PViewTimeLimitePack::response rsp;
    rsp.set_result(0);
    return rsp;
}

PGetFirstPurchaseReward::response ClaimFirstGift(const PGetFirstPurchaseReward::request&, LocalServerCall& call) {
    auto& shop = call.state().Get<ShopState>();
    PGetFirstPurchaseReward::response rsp;
    // Refuses both 0, where nothing was bought yet, and 2, where the gift was taken, so it is paid
    // once.
    if (shop.topUp->first_state() != 1) {
        call.Fail(kNoFirstGift, "首充奖励不可领取");
        return rsp;
    }
    rsp.set_items(PayItems(call, shop.firstGift));
    shop.topUp->set_first_state(2);
    PUpdateFirstState::request push;
    push.set_first_state(2);
    call.Push<PUpdateFirstState>(push);
    SetEventState(call, kFirstPurchaseEvent, -1);  // its gift is taken: the event is over
    rsp.set_result(0);
    return rsp;
}

PTopUpOrder::response PlaceOrder(const PTopUpOrder::request& req, LocalServerCall& call) {
    auto& shop = call.state().Get<ShopState>();
    PTopUpOrder::response rsp;
    if (!shop.products.count(req.id())) {
        call.Fail(kNoSuchProduct, "商品不存在");
        return rsp;
    }
    // Two separate checks must agree: the shop's own counts, then the limits kept by
    // PurchaseLimits.
    if (!Available(shop, req.id()) || !call.state().Get<PurchaseLimits>().CanOrder(call, req.id())) {
        call.Fail(kSoldOutToday, "今日购买次数已用完");
        return rsp;
    }
    CloseUnpaidOrders(shop, call.now());
    // nextOrder is among the kept fields, so numbering goes on after a restart and an old order's
    // id is not given out again. With nextOrder at 7 this order is T7 and the next T8.
    const std::string tranId = "T" + std::to_string(shop.nextOrder++);
    shop.orders[tranId] = Order{req.id(), req.pay_method(), false, call.now(), {}};
    rsp.set_result(0);
    // The data field is itself JSON text, such as {"tran_id":"T7"}, which the client has to parse.
    rsp.set_data(nlohmann::json{{"tran_id", tranId}}.dump());
    return rsp;
}

PTopUpQuery::response QueryPayment(const PTopUpQuery::request& req, LocalServerCall& call) {
    auto& shop = call.state().Get<ShopState>();
    PTopUpQuery::response rsp;
    rsp.set_result(0);
    // Must come before the lookup: erasing could invalidate the iterator found below, and an order
    // past its time should count as unknown.
    CloseUnpaidOrders(shop, call.now());
    const auto order = shop.orders.find(req.tran_id());
    // A known order is routed by the pay method it was placed with. For an unknown one only
    // ext_info can tell: a store receipt gets a pushed verdict, anything else the reply that the
    // order does not exist.
    const bool store = order != shop.orders.end() ? order->second.payMethod == kStorePayMethod : IsStoreReceipt(req.ext_info());
    if (store) {
        // The verdict comes as a push after this empty reply.
        if (order == shop.orders.end() || req.trade_id().empty() || !IsStoreReceipt(req.ext_info())) {
            PushVerdict(call, req.tran_id(), 1, nullptr);
        } else if (order->second.delivered || TradeDelivered(shop, req.trade_id())) {
            PushVerdict(call, req.tran_id(), 2, nullptr);
        } else {
            // Marked before Deliver runs, so a repeated query for this order gets verdict 2 and no
            // second payout.
            order->second.delivered = true;
            order->second.tradeId = req.trade_id();
            // Deliver is an argument here, so it finishes first and its own pushes are made ahead
            // of the verdict.
            PushVerdict(call, req.tran_id(), 0, Deliver(call, shop, order->second.rechargeId));
        }
        return rsp;
    }
    if (order == shop.orders.end()) {
        rsp.set_order_state(-1);
        rsp.set_order_desc("订单不存在");
        return rsp;
    }
    // The order stays open, so the client can ask again until CloseUnpaidOrders removes it.
    if (req.trade_id().empty() || req.ext_info().empty()) {
        rsp.set_order_state(1);  // not paid yet
        return rsp;
    }
    // The delivered test comes first because a repeated query carries the order's own trade id,
    // which TradeDelivered would match. Such a query gets success below, without items; only a
    // different order using that trade id is refused.
    if (!order->second.delivered && TradeDelivered(shop, req.trade_id())) {
        rsp.set_order_state(-1);
        rsp.set_order_desc(kTradeDeliveredText);
        return rsp;
    }
    rsp.set_order_state(0);
    if (!order->second.delivered) {
        order->second.delivered = true;
        order->second.tradeId = req.trade_id();
        rsp.set_items(Deliver(call, shop, order->second.rechargeId));
    }
    return rsp;
}

}  // namespace Norvane::ShopRules

namespace Norvane {

// A card record may remain after its days run out, so the days decide and not its presence.
bool HasMonthlyCard(LocalServerState& state) {
    const auto& topUp = state.Get<ShopRules::ShopState>().topUp;
    return topUp && topUp->monthly_card() && topUp->monthly_card()->left_days() > 0;
}

}  // namespace Norvane

NORVANE_SERVER_MODULE(Shop, setup) {
    using namespace Norvane::ShopRules;
    using namespace SprotoType;

    auto& shop = setup.state().Get<ShopState>();
    shop.topUp = setup.LoadRecord<PGetTopUpData::response>("Shop/topup.json");
    shop.timeLimitPack = setup.LoadRecord<TimeLimitPackData>("Shop/time_limit_pack.json");
    shop.firstGift = ReadFirstGift(setup);
    std::string why;
    // Order matters here: the products must be read before ReadShownRewards gives them their
    // items, and before the loop that looks for the monthly card's energy raise.
    if (!ReadProducts(setup.LoadText("Shop/products.json"), shop.products, why)) setup.Fail("Shop/products.json: " + why);
    ReadShownRewards(setup, Norvane::ClientTableRows(setup, "RechargeTable"), shop);
    // The map runs in id order, so with several card products the highest id sets the raise.
    for (const auto& [id, product] : shop.products)
        if (product.monthlyCardDays > 0) shop.cardEnergyRaise = product.energyCapRaise;
    setup.EveryDay(&NewDay);
    // Only what play changes is kept; products, limits and rewards are read again at each start.
    // energy_raised has to be saved along with the rest, or the next MatchEnergyCap would add the
    // raise on top of a maximum that already includes it.
    setup.Keep<ShopState>([](Norvane::KeptFields& kept, ShopState& s) {
        kept("top_up", s.topUp)("time_limit_pack", s.timeLimitPack)("next_order", s.nextOrder)("energy_raised", s.energyRaised)
            .Rows("orders", s.orders);
    });

    setup.Handle<PGetTopUpData>(&GetTopUp);
    setup.Handle<PGetTimeLimitPackData>(&GetTimeLimitPack);
    setup.Handle<PViewTimeLimitePack>(&SeeTimeLimitPack);
    setup.Handle<PGetFirstPurchaseReward>(&ClaimFirstGift);
    // An older run's unpaid channel orders are closed before its first request.
    setup.AsTimeGoes([](Norvane::LocalServerCall& call) {
        // closedThisRun is not among the kept fields, so the cleanup happens once in each run and
        // later calls return here.
        if (call.state().Peek<ShopState>().closedThisRun) return;
        auto& state = call.state().Get<ShopState>();
        state.closedThisRun = true;
        Norvane::ShopRules::CloseUnpaidOrders(state, call.now());
    });
    setup.Handle<PTopUpOrder>(&PlaceOrder);
    setup.Handle<PTopUpQuery>(&QueryPayment);
}
