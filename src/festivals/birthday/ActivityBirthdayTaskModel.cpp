/*
 * Binds the task table's columns to the row struct and picks out one event's tasks by a linear
 * scan that copies matches, giving an empty list when none match.
 */
#include "festivals/birthday/ActivityBirthdayTaskModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(ActivityBirthdayTask, ActivityBirthdayTaskTable, id, activity, requestChr, type, timeOn, timeOff,
                     requestStats, loverReward, normalReward, requestContent)

std::vector<ActivityBirthdayTask> ActivityBirthdayTaskModel::GetActivityBirthdayTasksById(int eventId) const {
    std::vector<ActivityBirthdayTask> tasks;
    for (const ActivityBirthdayTask& row : Rows())
        if (row.activity == eventId) tasks.push_back(row);
    return tasks;
}

}  // namespace Norvane
