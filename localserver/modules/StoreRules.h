#pragma once
// The in-game store module's rules (localserver/modules/Store.cpp), by name: the store record, buying an
// offer, the manual refresh of the mystery page, and what moves with the days and with time.
#include "localserver/PaidItems.h"
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/PBuyGoods.h"
#include "protocol/SprotoType/PGetShopData.h"
#include "protocol/SprotoType/PRefreshShop.h"
#include "protocol/SprotoType/ShopData.h"

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

namespace Norvane::StoreRules {

// A goods row of the client's Goods table, as the store sells it.
struct StoreGoods {
    BalanceKind balance = BalanceKind::Diamond;  // its priceType
    int priceNow = 0;
    int priceOnsale = -1;
    int itemId = 0;
    int amount = 1;  // of the item, per piece (its amount badge, amountTag)
    int typeMain = 0;
};

struct StoreState {
    std::shared_ptr<SprotoType::ShopData> shop;
    std::map<int, StoreGoods> goods;  // by goods id
    std::vector<int> refreshPrices;   // the price of the n-th manual refresh of the day, n from 1
    std::vector<int> mysteryPool;     // the goods a refresh draws the next six mystery offers from, in turn
    std::size_t nextMystery = 6;
    int nextIdx = 1000;
};

// Refusals (answered with their text).
constexpr int kNoSuchOffer = 2101;
constexpr int kNotOnSale = 2102;
constexpr int kNoRefreshLeft = 2104;
constexpr int kBadNumber = 2105;
// The most pieces of one purchase.
constexpr int kMaxNumber = 99;
// How long the express parcel takes, and the time between two refreshes of the mystery page.
constexpr int kExpressSeconds = 3600;
constexpr int kMysterySeconds = 6 * 3600;

SprotoType::PGetShopData::response GetShop(const SprotoType::PGetShopData::request&, LocalServerCall& call);
// An offer on sale, 1 to 99 pieces, for its row's price (a free first piece costs nothing): the
// goods' item paid, the offer pushed (a mystery offer and the parcel sold out), the parcel sent.
SprotoType::PBuyGoods::response BuyGoods(const SprotoType::PBuyGoods::request& req, LocalServerCall& call);
// A manual refresh of the mystery page at the price of the day's n-th, while the day has one.
SprotoType::PRefreshShop::response RefreshMystery(const SprotoType::PRefreshShop::request&, LocalServerCall& call);
// The mystery page's own refresh every six hours and the parcel's arrival, pushed.
void MoveWithTime(LocalServerCall& call);
// The manual refreshes of the day start again from 0.
void NewDay(LocalServerCall& call, int days);

}  // namespace Norvane::StoreRules
