/*
 * Lists the columns of the lottery tag table, matching CardLotteryTag.
 */
#include "cards/lottery/CardLotteryTagModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(CardLotteryTag, CardLotteryTagTable, id, name, type, weight, weightActivity, condLevel)

}  // namespace Norvane
