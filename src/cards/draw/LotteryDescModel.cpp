/*
 * Filters the rate rows down to one pool and list, then picks among them by player level. The
 * by-type method hands out pointers into the table's own rows, and the level lookup is built on
 * it.
 */
#include "cards/draw/LotteryDescModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(LotteryDesc, LotteryDescTable, id, level, lotteryType, descType, desc)

std::vector<const LotteryDesc*> LotteryDescModel::GetLotteryDescsByType(int lotteryType, int descType) const {
    std::vector<const LotteryDesc*> out;
    for (const LotteryDesc& row : Rows())
        if (row.lotteryType == lotteryType && row.descType == descType) out.push_back(&row);
    return out;
}

const LotteryDesc* LotteryDescModel::GetLotteryDesc(int level, int lotteryType, int descType) const {
    const std::vector<const LotteryDesc*> rows = GetLotteryDescsByType(lotteryType, descType);
    const LotteryDesc* best = nullptr;
    // With bands 0, 10 and 20, level 20 gets the row of 10 because the comparison is strict; level
    // 21 gets the row of 20.
    for (const LotteryDesc* row : rows)
        if (row->level < level && (!best || row->level >= best->level)) best = row;
    if (best) return best;
    return rows.empty() ? nullptr : rows.front();
}

}  // namespace Norvane
