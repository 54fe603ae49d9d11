/*
 * Gathers copies of one event's rows by scanning the whole login table; an activityId without rows
 * gives an empty list.
 */
#include "events/SevenLoginModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(SevenLogin, SevenLoginTable, id, activityId, days, reward)

std::vector<SevenLogin> SevenLoginModel::GetSevenLoginsByActivityId(int activityId) const {
    std::vector<SevenLogin> rows;
    for (const SevenLogin& row : Rows())
        if (row.activityId == activityId) rows.push_back(row);
    return rows;
}

}  // namespace Norvane
