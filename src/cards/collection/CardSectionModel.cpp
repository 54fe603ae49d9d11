/*
 * Looks up star steps by scanning the table in row order, returning pointers to its rows.
 */
#include "cards/collection/CardSectionModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(CardSection, CardSectionTable, id, rarity, section, needItem, needMoney, rewardRP)

std::vector<const CardSection*> CardSectionModel::GetCardSectionsByRarity(int rarity) const {
    // Order is kept because CardProgress sums the first rows by position: two stars take positions
    // 0 and 1.
    std::vector<const CardSection*> out;
    for (const CardSection& row : Rows())
        if (row.rarity == rarity) out.push_back(&row);
    return out;
}

const CardSection* CardSectionModel::GetCardSectionByRarityAndSection(int rarity, int section) const {
    for (const CardSection& row : Rows())
        if (row.rarity == rarity && row.section == section) return &row;
    return nullptr;
}

}  // namespace Norvane
