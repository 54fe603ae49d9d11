/*
 * Defines the schema that ties DSCorrectReward's fields to its table.
 */
#include "tables/DSCorrectRewardModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(DSCorrectReward, DSCorrectRewardTable, id, randomId)

}  // namespace Norvane
