/*
 * Binds the columns of the beast-stage table to its row struct and finds the largest stage number.
 */
#include "festivals/spring/ActivityNewyearMonsterModel.h"

#include <algorithm>

namespace Norvane {

NORVANE_TABLE_SCHEMA(ActivityNewyearMonster, ActivityNewyearMonsterTable, id, sort, cost, num, normalAward,
                     specialAward, winAward, icon)

int ActivityNewyearMonsterModel::GetMaxLevel() const {
    int best = 0;
    bool any = false;
    for (const ActivityNewyearMonster& row : Rows()) {
        // The first row sets the value instead of competing with 0, so rows of -3 and -1 would
        // give -1.
        best = any ? std::max(best, row.sort) : row.sort;
        any = true;
    }
    return best;
}

}  // namespace Norvane
