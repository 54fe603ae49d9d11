#pragma once
// Event shops on the local server: goods records with a stock (`goods_id`, `state` 1 on sale and
// 2 sold out, `left_count`) and their offers read from sample data (price type, price, items).
#include "localserver/IdEntriesJson.h"
#include "localserver/ItemListJson.h"
#include "localserver/ServerModule.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Norvane {

struct EventOffer {
    int priceType = 0;
    int price = 0;
    ItemList items;
};

// `list` ([{"id", "priceType", "price", "items": [...]}, ...]) read into `offers` by id; an offer
// without "priceType" costs `defaultPriceType`. False with the reason in `why` as ReadEntriesById
// gives it, or when an offer's items do not read.
inline bool ReadOffers(const nlohmann::json& list, std::map<int, EventOffer>& offers, int defaultPriceType, std::string& why) {
    return ReadEntriesById(list, "offer", why, [&](int id, const nlohmann::json& entry) {
        EventOffer offer;
        offer.priceType = entry.value("priceType", defaultPriceType);
        offer.price = entry.value("price", 0);
        if (!ReadItemList(entry.value("items", nlohmann::json::array()), offer.items, why)) return false;
        offers[id] = std::move(offer);
        return true;
    });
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
