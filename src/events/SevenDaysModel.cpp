/*
 * Ties the SevenDays fields to the SevenDaysTable columns and finds a day's row by linear scan.
 */
#include "events/SevenDaysModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(SevenDays, SevenDaysTable, id, activityId, day, task1, task2, task3)

const SevenDays* SevenDaysModel::GetDataByDay(int day) const {
    for (const SevenDays& row : Rows())
        if (row.day == day) return &row;
    return nullptr;
}

}  // namespace Norvane
