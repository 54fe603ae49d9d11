#pragma once
// The levels of the people cards: one row per level of one rarity, with the experience to collect
// at that level, the resonance the level-up from it gives and the items that level it up.
// Each rarity lists its rows in ascending level from 1, one row per level; the rules that read
// the table index a rarity's rows by position.
#include "ui/resources/TableModel.h"

#include <string>
#include <vector>

namespace Norvane {

struct CardExp {
    int id = 0;
    int rarity = 0;
    int level = 0;
    int exp = 0;            // to collect at this level; negative: the previous row's
    int rewardRP = 0;       // resonance of the level-up from `level` to `level` + 1
    std::string itemID;     // item ids usable at this level, ';'-separated, in the order of use
};
using CardExpTable = TableOf<CardExp>;
NORVANE_DECLARE_TABLE(CardExp);

class CardExpModel : public TableModel<CardExpModel, CardExp> {
public:
    const CardExp* GetCardExpById(int id) const { return FindById(id); }
    // Every row of the rarity in table order (empty when none).
    std::vector<const CardExp*> GetCardExpsByRarity(int rarity) const;
    // The first row of the rarity and level, or none.
    const CardExp* GetCardExpByRarityAndLevel(int rarity, int level) const;
};

}  // namespace Norvane
