/*
 * Binds the draw rows to their table and finds one by draw number; the scan stops at the first
 * match.
 */
#include "festivals/temple/ActivityTempleSignRewardModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(ActivityTempleSignReward, ActivityTempleSignRewardTable, id, num, reward_id, sp_id)

const ActivityTempleSignReward* ActivityTempleSignRewardModel::GetActivityTempleSignRewardByTime(int num) const {
    for (const ActivityTempleSignReward& row : Rows())
        if (row.num == num) return &row;
    return nullptr;
}

}  // namespace Norvane
