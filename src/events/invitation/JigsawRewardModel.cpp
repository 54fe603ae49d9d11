/*
 * Lists the JigsawReward fields that make up its table schema.
 */
#include "events/invitation/JigsawRewardModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(JigsawReward, JigsawRewardTable, id, type, chr, reward)

}  // namespace Norvane
