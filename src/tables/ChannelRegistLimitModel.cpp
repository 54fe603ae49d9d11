/*
 * Defines the schema that ties ChannelRegistLimit's fields to its table.
 */
#include "tables/ChannelRegistLimitModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(ChannelRegistLimit, ChannelRegistLimitTable, id, isAvailable, numAlarm, numLimit)

}  // namespace Norvane
