#pragma once
// The store's goods: every offer the store can show, with its page (`typeMain` 1 recommend,
// 2 fashion, 3 cat page, 4 mystery page, 5 dust page; also the `shop_type` of a purchase), its
// group within the page (`typeSub`), what is sold (`descTypeid`: an item, outfit or story-card
// id) and its prices. Lookups by id take the first row of the id.
#include "ui/resources/TableModel.h"

#include <vector>

namespace Norvane {

struct Goods {
    int id = 0;
    std::string name;
    int chr = 0;  // character 1 to 4, 0 none
    int typeMain = 0;
    int typeSub = 0;
    int rarity = 0;
    int descTypeid = 0;
    std::string goodsDesc;  // "-1": the sold row's own description
    int rewardId = 0;
    int priceType = 0;  // 1 diamonds, 2 money (gold), 3 dust
    int typeSale = 0;   // 1 or 2: the special-offer badge while the offer is on sale
    int activeTime = 0;
    int inactiveTime = 0;  // end of the discount (server seconds)
    int priceBefore = 0;   // above 0: the struck price
    int priceNow = 0;
    int priceOnsale = 0;  // the price while on sale; negative: no sale price
    int defaultUnlockState = 0;
    std::string unlockDesc;  // shown while the offer is locked
    int estimateState = 0;
    int estimateId = 0;
    int buyLimit = 0;  // 1: the goods detail hides the owned count
    int levelcardThreshold = 0;
    int weight = 0;
    int sortPriority = 0;  // higher first within a group
    int loveGoods = 0;
    int multiBuy = 0;   // above 0: a quantity can be chosen
    int amountTag = 0;  // the cell's amount badge, shown above 1
    bool isAvailable = false;
};
using GoodsTable = TableOf<Goods>;
NORVANE_DECLARE_TABLE(Goods);

class GoodsModel : public TableModel<GoodsModel, Goods> {
public:
    static constexpr int kRecommend = 1, kFashion = 2, kCatShop = 3, kRandom = 4, kDust = 5;

    const Goods* GetGoodsById(int id) const { return FindById(id); }
    // `priceNow` of the row; 0 (with a warning) for an id without a row.
    int GetGoodsPrice(int goodsId) const;
    // The rows with both values, in table order.
    std::vector<const Goods*> GetGoodsByType(int typeMain, int typeSub) const;
};

}  // namespace Norvane
