/*
 * Lists the LotteryReward fields that form its table schema.
 */
#include "tables/LotteryRewardModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(LotteryReward, LotteryRewardTable, id, lotteryType, dropId, weight, rare, needTaskLv)

}  // namespace Norvane
