/*
 * Declares the schema of the goods table from all fifteen member names of ActivityGoods.
 */
#include "events/themed/common/ActivityGoodsModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(ActivityGoods, ActivityGoodsTable, id, activityId, name, type, priceType, price, buyLimit, reward,
                     showType, showId, amountTag, sort, estimateState, estimateId, multiBuy)

}  // namespace Norvane
