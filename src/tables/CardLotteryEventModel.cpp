/*
 * Defines the schema that ties CardLotteryEvent's fields to its table.
 */
#include "tables/CardLotteryEventModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(CardLotteryEvent, CardLotteryEventTable, id, owningRate, eventRate)

}  // namespace Norvane
