/*
 * Finds lottery rows by walking the whole table in order on each call, without an index.
 */
#include "tables/ActivityLotteryModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(ActivityLottery, ActivityLotteryTable, id, activityId, reward, weight)

std::vector<ActivityLottery> ActivityLotteryModel::GetAllLottery(int activityId) const {
    std::vector<ActivityLottery> out;
    for (const ActivityLottery& row : Rows())
        if (row.activityId == activityId) out.push_back(row);
    return out;
}

// The result points into the model's own rows, so it must not outlive them.
const ActivityLottery* ActivityLotteryModel::GetLotteryData(int activityId, int id) const {
    for (const ActivityLottery& row : Rows())
        if (row.activityId == activityId && row.id == id) return &row;
    return nullptr;
}

}  // namespace Norvane
