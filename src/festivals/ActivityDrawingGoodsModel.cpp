/*
 * Lists the fields of a shop offer row for its table schema, in the struct's order.
 */
#include "festivals/ActivityDrawingGoodsModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(ActivityDrawingGoods, ActivityDrawingGoodsTable, id, name, type, priceType, price, buyLimit, reward,
                     showType, showId, amountTag, sort, isAllMap, estimateState, estimateId, multiBuy)

}  // namespace Norvane
