/*
 * Lists the columns that fill a task row, and picks the rows of one type and subType by scanning
 * the whole table and copying each match.
 */
#include "festivals/secrets/ActivitySecretsTaskModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(ActivitySecretsTask, ActivitySecretsTaskTable, id, type, subType, isShare, taskType, startTime,
                     endTime, value, reward, title, desc)

std::vector<ActivitySecretsTask> ActivitySecretsTaskModel::GetTask(int type, int subtype) const {
    std::vector<ActivitySecretsTask> out;
    for (const ActivitySecretsTask& row : Rows())
        if (row.type == type && row.subType == subtype) out.push_back(row);
    return out;
}

}  // namespace Norvane
