#pragma once
// The goods of the event shops (every event's goods in one table): what a goods is (kind 1 item,
// 2 story card, 3 outfit set, 4 outfit piece, 5 limited item), what it costs and in which
// currency (1 diamonds, 2 gold, 3 dust; 10 and above an event's own coins), and how a shop shows it.
#include "ui/resources/TableModel.h"

#include <string>

namespace Norvane {

struct ActivityGoods {
    static constexpr int kItem = 1;
    static constexpr int kCard = 2;
    static constexpr int kSuit = 3;
    static constexpr int kOutfit = 4;
    static constexpr int kLimitedItem = 5;

    int id = 0;  // the goods_id of the server's goods state
    int activityId = 0;
    std::string name;
    int type = 0;
    int priceType = 0;
    int price = 0;
    int buyLimit = 0;
    int reward = 0;
    int showType = 0;
    int showId = 0;  // an item for kinds 1 and 5, a story card for 2, an outfit for 3 and 4
    int amountTag = 0;
    int sort = 0;
    int estimateState = 0;
    int estimateId = 0;
    bool multiBuy = false;
};
using ActivityGoodsTable = TableOf<ActivityGoods>;
NORVANE_DECLARE_TABLE(ActivityGoods);

class ActivityGoodsModel : public TableModel<ActivityGoodsModel, ActivityGoods> {
public:
    const ActivityGoods* GetActivityGoodsById(int id) const { return FindById(id); }
};

}  // namespace Norvane
