/*
 * Binds the figure rows to their table's columns and picks them out by character.
 */
#include "bonds/figures/GarageKitModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(GarageKit, GarageKitTable, id, name, card, chr, desc, pic, model, dsid, rare, weight, voice, reward)

std::vector<const GarageKit*> GarageKitModel::GetGarageKitsByCharacter(int chr) const {
    // Pointers into the table's own rows, in row order; empty if none match.
    std::vector<const GarageKit*> out;
    for (const GarageKit& row : Rows())
        if (row.chr == chr) out.push_back(&row);
    return out;
}

}  // namespace Norvane
