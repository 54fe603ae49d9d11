/*
 * Lists the columns of the tag type table, matching CardLotteryTagType.
 */
#include "cards/lottery/CardLotteryTagTypeModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(CardLotteryTagType, CardLotteryTagTypeTable, id, weight, maxNum, typeName)

}  // namespace Norvane
