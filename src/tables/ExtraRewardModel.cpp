/*
 * Gives the ExtraReward table its schema by naming the row's fields.
 */
#include "tables/ExtraRewardModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(ExtraReward, ExtraRewardTable, id, type, subType, startTime, endTime, randomRewardId)

}  // namespace Norvane
