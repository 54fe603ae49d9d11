/*
 * The Activity table's schema, naming every field of the struct in declaration order.
 */
#include "events/ActivityModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(Activity, ActivityTable, id, name, type, needLv, needDays, startTime, endTime, duration,
                     effectValue, isInList, resBanner, resBanner_menu, priority, isDeletable)

}  // namespace Norvane
