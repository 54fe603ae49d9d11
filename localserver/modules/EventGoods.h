#pragma once
// Event shops on the local server: goods records with a stock (`goods_id`, `state` 1 on sale and
// 2 sold out, `left_count`) and their offers: the rows of the client's goods table of the event,
// which its shop shows (price type, price, and the item showId in its amount badge amountTag
// per piece).
#include "localserver/ClientTables.h"
#include "localserver/ItemListJson.h"
#include "localserver/PaidItems.h"
#include "localserver/ServerModule.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Norvane {

struct EventOffer {
    std::optional<BalanceKind> balance;  // what the price is paid in; none: the event's own currency
    int price = 0;
    ItemList items;
};

// The offers of an event's goods as the client's table (ActivityGoodsTable, or another of the
// same columns) shows them, by id: its rows of `activityId` (every row for a table of one event,
// activityId 0). A row's priceType is `ownPriceType`, the event's own currency (its coins, its
// fragments), which the module takes itself, or a balance (RowBalance): any other stops the start,
// naming the row.
inline std::map<int, EventOffer> ReadTableOffers(LocalServerSetup& setup, std::string_view table, int ownPriceType, int activityId = 0) {
    std::map<int, EventOffer> offers;
    const std::vector<nlohmann::json> rows = ClientTableRows(setup, table);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        if (activityId != 0 && row.value("activityId", 0) != activityId) continue;
        EventOffer offer;
        if (row.value("priceType", 0) != ownPriceType) {
            offer.balance = RowBalance(setup, table, rows, i, "priceType");
            if (!offer.balance) continue;
        }
        offer.price = row.value("price", 0);
        offer.items = ItemsOf(row.value("showId", 0), row.value("amountTag", 1));
        offers[row.value("id", 0)] = std::move(offer);
    }
    if (offers.empty()) setup.Fail("the client table " + std::string(table) + " has no goods of event " + std::to_string(activityId));
    return offers;
}

template <class Goods>
struct GoodsSale {
    std::shared_ptr<Goods> goods;  // null: refused (the call has failed)
    const EventOffer* offer = nullptr;
    int64_t cost = 0;  // price × count
};

// The goods of that id and its offer for `num` of them: unknown goods or a goods without offer
// fail the call with `noSuchGoods`, goods not on sale or a count outside 1 to the stock with
// `notOnSale`.
template <class Goods>
GoodsSale<Goods> FindGoodsOnSale(const sproto::RecordList<Goods>& list, const std::map<int, EventOffer>& offers,
                                 int64_t goodsId, int64_t num, LocalServerCall& call, int noSuchGoods, int notOnSale) {
    GoodsSale<Goods> sale;
    std::shared_ptr<Goods> goods;
    if (list)
        for (const auto& g : *list)
            if (g && g->goods_id() == goodsId) goods = g;
    const auto offer = offers.find(static_cast<int>(goodsId));
    if (!goods || offer == offers.end()) {
        call.Fail(noSuchGoods, "商品不存在");
        return sale;
    }
    if (goods->state() != 1 || num < 1 || num > goods->left_count()) {
        call.Fail(notOnSale, "商品无法购买");
        return sale;
    }
    sale.goods = std::move(goods);
    sale.offer = &offer->second;
    sale.cost = static_cast<int64_t>(offer->second.price) * num;
    return sale;
}

// Takes `num` from the goods' stock; the last one sells it out.
template <class Goods>
void TakeFromStock(Goods& goods, int64_t num) {
    goods.set_left_count(goods.left_count() - num);
    if (goods.left_count() == 0) goods.set_state(2);
}

}  // namespace Norvane
