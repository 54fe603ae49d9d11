#pragma once
// The star steps of the people cards: one row per star count of one rarity (the step from
// `section` stars to the next), with the items and gold it costs and the resonance it gives.
// Each rarity lists its rows in ascending section from 0; the row of the top star count is there
// too (its resonance is shown as the next step's when none is left).
#include "ui/resources/TableModel.h"

#include <string>
#include <vector>

namespace Norvane {

struct CardSection {
    int id = 0;
    int rarity = 0;
    int section = 0;        // stars before this step
    std::string needItem;   // itemId&count pairs, ';'-separated
    int needMoney = 0;      // gold
    int rewardRP = 0;
};
using CardSectionTable = TableOf<CardSection>;
NORVANE_DECLARE_TABLE(CardSection);

class CardSectionModel : public TableModel<CardSectionModel, CardSection> {
public:
    const CardSection* GetCardSectionById(int id) const { return FindById(id); }
    // Every row of the rarity in table order.
    std::vector<const CardSection*> GetCardSectionsByRarity(int rarity) const;
    // The first row of the rarity and star count, or none.
    const CardSection* GetCardSectionByRarityAndSection(int rarity, int section) const;
};

}  // namespace Norvane
