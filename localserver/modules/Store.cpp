// The local game server's in-game store: the store record with its five pages, buying an offer
// for diamonds, gold or dust, and the manual refresh of the mystery page.
//
// Data: Store/shop.json (the ShopData at the start), Store/goods.json ("mystery_pool": the goods
// ids a refresh draws the next six mystery offers from, in turn). What a goods costs and hands
// out is its row of the client's Goods table (priceType, priceNow, priceOnsale, amountTag of the
// item descTypeid: the amount badge of its cell, so one piece of a goods badged "5" is five of
// the item, as an event shop's amountTag is) and the price of the n-th manual refresh of the day
// the refPrice of row n of its ShopRefresh table: what the store shows.
//
// PBuyGoods checks the offer (on sale, 1 to 99 pieces, the balance), takes the price (a free
// first piece costs nothing; an outfit is sold once, into the player's outfits, which are pushed),
// hands out the goods' item, then pushes the changed balance, the
// bag operation, the offer (PUpdateGoodsData; a mystery offer and the express parcel are sold
// out after one purchase) and, for the parcel, the express state (PUpdateShopData).
// PRefreshShop pushes the new mystery list with the refresh count plus one before its reply.
//
// On the server's clock: the mystery page refreshes by itself every six hours (next_refresh_time;
// the new list and time pushed), a parcel in transit (express_state 0) has arrived (1, pushed)
// once express_cd has passed, and the manual refreshes of the day start again from 0 every day.
#include "localserver/modules/StoreRules.h"

#include "localserver/ClientTables.h"
#include "localserver/IdEntriesJson.h"
#include "localserver/ItemEntries.h"
#include "localserver/LocalServerState.h"
#include "localserver/modules/OutfitsRules.h"
#include "localserver/PaidItems.h"
#include "localserver/ServerModule.h"
#include "protocol/SprotoType/GoodsData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PUpdateGoodsData.h"
#include "protocol/SprotoType/PUpdateShopData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace Norvane {
namespace {

using SprotoType::GoodsData;
using SprotoType::ShopData;
using StoreRules::StoreGoods;
using StoreRules::StoreState;

bool ReadGoods(LocalServerSetup& setup, StoreState& store, std::string& why) {
    const nlohmann::json doc = nlohmann::json::parse(setup.LoadText("Store/goods.json"), nullptr, false);
    if (!doc.is_object()) {
        why = "Store/goods.json is not an object with a mystery_pool";
        return false;
    }
    for (const auto& id : doc.value("mystery_pool", nlohmann::json::array()))
        if (id.is_number_integer()) store.mysteryPool.push_back(id.get<int>());
    const std::vector<nlohmann::json> goods = ClientTableRows(setup, "GoodsTable");
    std::size_t index = 0;  // of the row read
    const bool read = ReadEntriesById(nlohmann::json(goods), "goods row", why, [&](int id, const nlohmann::json& row) {
        const auto balance = RowBalance(setup, "GoodsTable", goods, index++, "priceType");
        if (!balance) return true;  // the start failed, naming the row
        StoreGoods g;
        g.balance = *balance;
        g.priceNow = row.value("priceNow", 0);
        g.priceOnsale = row.value("priceOnsale", -1);
        g.itemId = row.value("descTypeid", 0);
        g.amount = std::max(1, row.value("amountTag", 1));
        g.typeMain = row.value("typeMain", 0);
        store.goods[id] = g;
        return true;
    });
    if (!read) return false;
    std::map<int, int> byRow;
    for (const auto& row : ClientTableRows(setup, "ShopRefreshTable")) byRow[row.value("id", 0)] = row.value("refPrice", 0);
    for (int n = 1; byRow.count(n); ++n) store.refreshPrices.push_back(byRow[n]);
    return true;
}

// The next six offers of the mystery pool, as a new mystery page.
sproto::RecordList<GoodsData> NextMysteryPage(StoreState& store) {
    auto list = std::make_shared<std::vector<std::shared_ptr<GoodsData>>>();
    for (int i = 0; i < 6 && !store.mysteryPool.empty(); ++i) {
        auto offer = std::make_shared<GoodsData>();
        offer->set_id(store.mysteryPool[store.nextMystery++ % store.mysteryPool.size()]);
        offer->set_idx(store.nextIdx++);
        offer->set_state(1);
        list->push_back(offer);
    }
    return list;
}

void PushShop(LocalServerCall& call, std::shared_ptr<ShopData> changed) {
    SprotoType::PUpdateShopData::request push;
    push.set_data(std::move(changed));
    call.Push<SprotoType::PUpdateShopData>(push);
}

sproto::RecordList<GoodsData> PageOf(ShopData& shop, int shopType) {
    switch (shopType) {
        case 1: return shop.recommend();
        case 2: return shop.fashion();
        case 3: return shop.catshop();
        case 4: return shop.random();
        case 5: return shop.dust();
        default: return nullptr;
    }
}

}  // namespace

namespace StoreRules {

using namespace SprotoType;

void MoveWithTime(LocalServerCall& call) {
    const ShopData& held = *call.state().Peek<StoreState>().shop;
    const bool refreshDue = held.next_refresh_time() <= call.now();
    const bool arrived = held.express_state() == 0 && held.express_cd() <= call.now();
    if (!refreshDue && !arrived) return;
    auto& store = call.state().Get<StoreState>();
    auto changed = std::make_shared<ShopData>();
    bool push = false;
    if (refreshDue) {
        // A record without a refresh time (a new player's) gets its first one, no new page.
        const bool first = store.shop->next_refresh_time() <= 0;
        std::int64_t next = first ? call.now() : store.shop->next_refresh_time();
        while (next <= call.now()) next += kMysterySeconds;
        store.shop->set_next_refresh_time(static_cast<std::int32_t>(next));
        if (!first) {
            store.shop->set_random(NextMysteryPage(store));
            changed->set_next_refresh_time(store.shop->next_refresh_time());
            changed->set_random(store.shop->random());
            push = true;
        }
    }
    if (arrived) {
        store.shop->set_express_state(1);
        changed->set_express_state(1);
        push = true;
    }
    if (push) PushShop(call, changed);
}

void NewDay(LocalServerCall& call, int) {
    auto& store = call.state().Get<StoreState>();
    store.shop->set_manual_refresh_count(0);
    auto changed = std::make_shared<ShopData>();
    changed->set_manual_refresh_count(0);
    PushShop(call, changed);
}

PGetShopData::response GetShop(const PGetShopData::request&, LocalServerCall& call) {
    PGetShopData::response rsp;
    rsp.set_result(0);
    rsp.set_data(std::make_shared<ShopData>(*call.state().Get<StoreState>().shop));
    return rsp;
}

PBuyGoods::response BuyGoods(const PBuyGoods::request& req, LocalServerCall& call) {
    auto& store = call.state().Get<StoreState>();
    PBuyGoods::response rsp;
    const auto page = PageOf(*store.shop, req.shop_type());
    std::shared_ptr<GoodsData> offer;
    if (page)
        for (const auto& o : *page)
            if (o && o->idx() == req.idx()) offer = o;
    const auto goods = offer ? store.goods.find(offer->id()) : store.goods.end();
    if (!offer || goods == store.goods.end()) {
        call.Fail(kNoSuchOffer, "商品不存在");
        return rsp;
    }
    if (offer->state() != 1) {
        call.Fail(kNotOnSale, "商品不可购买");
        return rsp;
    }
    if (req.num() < 1 || req.num() > kMaxNumber) {
        call.Fail(kBadNumber, "购买数量不正确");
        return rsp;
    }
    const StoreGoods& row = goods->second;
    const bool sale = (offer->on_sale() == 1 || offer->on_sale() == 2) && row.priceOnsale >= 0;
    const int unit = sale ? row.priceOnsale : row.priceNow;
    const int pieces = offer->free() > 0 ? req.num() - 1 : req.num();
    const long long cost = static_cast<long long>(unit) * pieces;
    // An outfit is sold once.
    const bool outfit = OutfitsRules::IsOutfit(call.state(), row.itemId);
    if (outfit && (req.num() != 1 || OutfitsRules::Owns(call.state(), row.itemId))) {
        call.Fail(kNotOnSale, "商品不可购买");
        return rsp;
    }
    if (!ChargeBalance(call, row.balance, cost)) return rsp;
    const auto bought = NewItem(row.itemId, row.amount);
    // An outfit becomes the player's to wear, not an entry of the bag.
    const auto paid = outfit ? NewItemList({bought}) : PayItems(call, NewItemList({bought}), req.num());
    if (outfit) OutfitsRules::GiveOutfit(call, row.itemId);
    offer->set_free(0);
    offer->set_buy_count(offer->buy_count() + req.num());
    const bool express = row.typeMain == 3 && offer == store.shop->catshop()->front();
    if (row.typeMain == 4 || express) offer->set_state(0);
    PUpdateGoodsData::request goodsPush;
    goodsPush.set_data(std::make_shared<std::vector<std::shared_ptr<GoodsData>>>(1, std::make_shared<GoodsData>(*offer)));
    call.Push<PUpdateGoodsData>(goodsPush);
    if (express) {
        store.shop->set_express_state(0);
        store.shop->set_express_cd(static_cast<int>(call.now()) + kExpressSeconds);
        auto changed = std::make_shared<ShopData>();
        changed->set_express_state(store.shop->express_state());
        changed->set_express_cd(store.shop->express_cd());
        PushShop(call, changed);
    }
    rsp.set_result(0);
    rsp.set_data(paid);
    return rsp;
}

PRefreshShop::response RefreshMystery(const PRefreshShop::request&, LocalServerCall& call) {
    auto& store = call.state().Get<StoreState>();
    PRefreshShop::response rsp;
    const int used = store.shop->manual_refresh_count();
    if (used < 0 || used >= static_cast<int>(store.refreshPrices.size()) || store.mysteryPool.empty()) {
        call.Fail(kNoRefreshLeft, "今日刷新次数已用完");
        return rsp;
    }
    const int price = store.refreshPrices[static_cast<std::size_t>(used)];
    if (!ChargeBalance(call, BalanceKind::Diamond, price)) return rsp;
    const auto list = NextMysteryPage(store);
    store.shop->set_random(list);
    store.shop->set_manual_refresh_count(used + 1);
    auto changed = std::make_shared<ShopData>();
    changed->set_random(list);
    changed->set_manual_refresh_count(used + 1);
    PushShop(call, changed);
    rsp.set_result(0);
    return rsp;
}

}  // namespace StoreRules
}  // namespace Norvane

NORVANE_SERVER_MODULE(Store, setup) {
    using namespace SprotoType;
    namespace Rules = Norvane::StoreRules;

    auto& store = setup.state().Get<Rules::StoreState>();
    store.shop = setup.LoadRecord<ShopData>("Store/shop.json");
    std::string why;
    if (!Norvane::ReadGoods(setup, store, why)) setup.Fail(why);
    setup.Keep<Rules::StoreState>([](Norvane::KeptFields& kept, Rules::StoreState& s) {
        kept("shop", s.shop)("next_mystery", s.nextMystery)("next_idx", s.nextIdx);
    });

    setup.AsTimeGoes(&Rules::MoveWithTime);
    setup.EveryDay(&Rules::NewDay);
    setup.Handle<PGetShopData>(&Rules::GetShop);
    setup.Handle<PBuyGoods>(&Rules::BuyGoods);
    setup.Handle<PRefreshShop>(&Rules::RefreshMystery);
}
