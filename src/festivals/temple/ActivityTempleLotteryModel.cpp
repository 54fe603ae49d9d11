/*
 * Binds the prize rows to their table and picks out the reward ids of one prize type with a linear
 * scan.
 */
#include "festivals/temple/ActivityTempleLotteryModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(ActivityTempleLottery, ActivityTempleLotteryTable, id, type, reward_id)

std::vector<int> ActivityTempleLotteryModel::GetRewardsByType(int type) const {
    std::vector<int> ids;
    for (const ActivityTempleLottery& row : Rows())
        if (row.type == type) ids.push_back(row.reward_id);
    return ids;
}

}  // namespace Norvane
