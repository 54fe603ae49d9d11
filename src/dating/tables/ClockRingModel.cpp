/*
 * Binds the ring table's columns and filters its rows by character and group with a linear scan.
 * The lists hold pointers into the table's rows, so callers don't own them; no match gives an
 * empty list.
 */
#include "dating/tables/ClockRingModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(ClockRing, ClockRingTable, id, chr, type, loveMode, name, resName)

std::vector<const ClockRing*> ClockRingModel::GetClockRingByCharacter(int character) const {
    std::vector<const ClockRing*> out;
    for (const ClockRing& row : Rows())
        if (row.chr == character) out.push_back(&row);
    return out;
}

std::vector<const ClockRing*> ClockRingModel::GetClockRingByCharacterAndType(int character, int type) const {
    std::vector<const ClockRing*> out;
    for (const ClockRing& row : Rows())
        if (row.chr == character && row.type == type) out.push_back(&row);
    return out;
}

}  // namespace Norvane
