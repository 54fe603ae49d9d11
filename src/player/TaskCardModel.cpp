/*
 * Names the TaskCard fields that make up one table row.
 */
#include "player/TaskCardModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(TaskCard, TaskCardTable, id, roleId, type, value, reward, desc, desc_short, gotoTarget)

}  // namespace Norvane
