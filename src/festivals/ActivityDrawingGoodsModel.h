#pragma once
// The collect map's shop offers: item goods (type 1) and story-card goods (type 2), priced in map
// fragments (priceType 0) or diamonds (any other value), shown higher `sort` first.
#include "ui/resources/TableModel.h"

#include <string>
#include <vector>

namespace Norvane {

struct ActivityDrawingGoods {
    static constexpr int kItemGoods = 1;
    static constexpr int kCardGoods = 2;

    int id = 0;
    std::string name;
    int type = 0;
    int priceType = 0;
    int price = 0;
    int buyLimit = 0;
    int reward = 0;
    int showType = 0;
    int showId = 0;  // an item id for item goods, a story-card id for card goods
    int amountTag = 0;
    int sort = 0;
    bool isAllMap = false;
    int estimateState = 0;
    int estimateId = 0;
    bool multiBuy = false;

    bool PricedInFragments() const { return priceType == 0; }
};
using ActivityDrawingGoodsTable = TableOf<ActivityDrawingGoods>;
NORVANE_DECLARE_TABLE(ActivityDrawingGoods);

class ActivityDrawingGoodsModel : public TableModel<ActivityDrawingGoodsModel, ActivityDrawingGoods> {
public:
    // A fresh copy of every row in file order.
    std::vector<ActivityDrawingGoods> GetAll() const { return Rows(); }
    const ActivityDrawingGoods* GetActivityDrawingGoodsById(int id) const { return FindById(id); }
};

}  // namespace Norvane
