/*
 * Finds relationship levels by scanning the table in row order, per character.
 */
#include "tables/RPLevelModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(RPLevel, RPLevelTable, id, chr, level, rp, reward)

std::vector<const RPLevel*> RPLevelModel::GetRPLevelsByChara(int charaId) const {
    std::vector<const RPLevel*> out;
    for (const RPLevel& row : Rows())
        if (row.chr == charaId) out.push_back(&row);
    return out;
}

const RPLevel* RPLevelModel::GetRPLevelByLevel(int charaId, int level) const {
    for (const RPLevel& row : Rows())
        if (row.chr == charaId && row.level == level) return &row;
    return nullptr;
}

// With rows at rp 0, 100 and 250, 100 points give the 100 row, 120 give the 250 row, and 300 give
// null.
const RPLevel* RPLevelModel::GetRPLevelByRP(int charaId, int rp) const {
    // Filtering first makes rows[i - 1] the same character's previous row.
    std::vector<const RPLevel*> rows = GetRPLevelsByChara(charaId);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i]->rp >= rp && (i == 0 || rows[i - 1]->rp < rp)) return rows[i];
    return nullptr;
}

}  // namespace Norvane
