/*
 * Reads the experience table by scanning all its rows in order and hands out pointers to the rows
 * themselves, not copies.
 */
#include "cards/collection/CardExpModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(CardExp, CardExpTable, id, rarity, level, exp, rewardRP, itemID)

std::vector<const CardExp*> CardExpModel::GetCardExpsByRarity(int rarity) const {
    // Table order matters here: CardProgress takes position 0 as level 1.
    std::vector<const CardExp*> out;
    for (const CardExp& row : Rows())
        if (row.rarity == rarity) out.push_back(&row);
    return out;
}

const CardExp* CardExpModel::GetCardExpByRarityAndLevel(int rarity, int level) const {
    for (const CardExp& row : Rows())
        if (row.rarity == rarity && row.level == level) return &row;
    return nullptr;
}

}  // namespace Norvane
