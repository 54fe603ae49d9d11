/*
 * Registers the three row fields that table members are matched to.
 */
#include "tables/SnowBallRewardModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(SnowBallReward, SnowBallRewardTable, id, chr, randomReward)

}  // namespace Norvane
