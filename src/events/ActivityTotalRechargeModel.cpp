/*
 * Lists the four tier fields that make up the table's schema.
 */
#include "events/ActivityTotalRechargeModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(ActivityTotalRecharge, ActivityTotalRechargeTable, id, activityId, score, rewardId)

}  // namespace Norvane
