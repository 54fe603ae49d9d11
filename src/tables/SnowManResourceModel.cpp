/*
 * Registers five row fields by exact spelling, the capital S of SnowManId included.
 */
#include "tables/SnowManResourceModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(SnowManResource, SnowManResourceTable, id, type, itemID, snowCoinReward, SnowManId)

}  // namespace Norvane
