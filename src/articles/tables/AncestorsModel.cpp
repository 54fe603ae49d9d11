/*
 * Ties the family-tree rows to their table fields and gathers one character's entries by a linear
 * scan.
 */
#include "articles/tables/AncestorsModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(Ancestors, AncestorsTable, id, name, chr, type, generation, status, desc)

std::vector<const Ancestors*> AncestorsModel::GetAncestorsByCharacterId(int chr) const {
    std::vector<const Ancestors*> out;
    // Taken by reference, so the pointers handed out lead into the table's rows.
    for (const Ancestors& row : Rows())
        if (row.chr == chr) out.push_back(&row);
    return out;
}

}  // namespace Norvane
