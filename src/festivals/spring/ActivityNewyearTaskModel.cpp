/*
 * Binds the columns of the task table to its row struct and picks out the rows of one type.
 */
#include "festivals/spring/ActivityNewyearTaskModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(ActivityNewyearTask, ActivityNewyearTaskTable, id, name, timeOn, timeOff, timer, type,
                     requestChr, lover, requestStage, lastStage, requestStats, requestContent, requestCount, icon,
                     reward, mail, rewardDialogue)

std::vector<ActivityNewyearTask> ActivityNewyearTaskModel::GetActivityNewyearTasksByType(int type) const {
    std::vector<ActivityNewyearTask> out;
    // Matching rows are copied whole, so a caller may change its list without touching the table;
    // an unknown type gives an empty list.
    for (const ActivityNewyearTask& row : Rows())
        if (row.type == type) out.push_back(row);
    return out;
}

}  // namespace Norvane
