/*
 * Declares a row of limits and a model that finds it by id; the rarity column is not the lookup
 * key.
 */
#pragma once
// Limits by rarity.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct Rarity {
    int id = 0;
    int rarity = 0;
    int levelLimit = 0;
    int sectionLimit = 0;
};
using RarityTable = TableOf<Rarity>;
NORVANE_DECLARE_TABLE(Rarity);

class RarityModel : public TableModel<RarityModel, Rarity> {
public:
    const Rarity* GetRarityById(int id) const { return FindById(id); }
};

}  // namespace Norvane
