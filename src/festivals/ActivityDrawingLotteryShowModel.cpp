/*
 * Lists the three fields of a feeding prize row for its table schema.
 */
#include "festivals/ActivityDrawingLotteryShowModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(ActivityDrawingLotteryShow, ActivityDrawingLotteryShowTable, id, type, showId)

}  // namespace Norvane
