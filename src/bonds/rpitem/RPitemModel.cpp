/*
 * Maps the table's columns to RPitem and filters the rows; the bound on RP is inclusive, so a line
 * with rp 50 fits at 50.
 */
#include "bonds/rpitem/RPitemModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(RPitem, RPitemTable, id, chr, rp, item, title, content)

std::vector<const RPitem*> RPitemModel::GetRPitems(int chr, int rare, int rp) const {
    std::vector<const RPitem*> out;
    for (const RPitem& row : Rows())
        if (row.chr == chr && (row.item == rare || row.item < 0) && row.rp <= rp) out.push_back(&row);
    return out;
}

}  // namespace Norvane
