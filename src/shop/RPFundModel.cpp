/*
 * Answers fund questions by walking the table rows on each call, with no cached level.
 */
#include "shop/RPFundModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(RPFund, RPFundTable, id, chr, lv, rp, reward_id)

std::vector<const RPFund*> RPFundModel::GetFundDataByChrId(int chrId) const {
    std::vector<const RPFund*> rows;
    for (const RPFund& row : Rows())
        if (row.chr == chrId) rows.push_back(&row);
    return rows;
}

int RPFundModel::GetCurrentRPFundLevel(int chrId, int rp) const {
    int level = 0;
    for (const RPFund& row : Rows())
        if (row.chr == chrId && row.rp <= rp) ++level;
    return level;
}

const RPFund* RPFundModel::GetNextNeedRP(int chrId, int rp) const {
    // The first match is the nearest level only while rows ascend by points: with rows at 10, 30
    // and 60, rp 30 is level 2 and the 60 row is next.
    for (const RPFund& row : Rows())
        if (row.chr == chrId && row.rp > rp) return &row;
    return nullptr;
}

}  // namespace Norvane
