/*
 * Defines the schema that ties ChannelLoginReward's fields to its table.
 */
#include "tables/ChannelLoginRewardModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(ChannelLoginReward, ChannelLoginRewardTable, id, channelId, startTime, endTime, mailId, appVersion, isAvailable)

}  // namespace Norvane
