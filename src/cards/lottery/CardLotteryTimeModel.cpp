/*
 * Turns a digging time into a precision by scanning neighbouring rows of the time table.
 */
#include "cards/lottery/CardLotteryTimeModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(CardLotteryTime, CardLotteryTimeTable, id, time, precision)

int CardLotteryTimeModel::GetPrecision(long long seconds) const {
    const auto& rows = Rows();
    if (rows.empty()) return 0;
    const int fallback = seconds < rows.front().time ? rows.front().precision : 0;
    // Neighbouring spans share a bound and the earlier one wins: with rows 7200, 14400 and 28800,
    // 14400 gets its own row's precision and 14401 that of 28800.
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (seconds >= rows[i - 1].time && seconds <= rows[i].time) return rows[i].precision;
    return fallback;
}

}  // namespace Norvane
