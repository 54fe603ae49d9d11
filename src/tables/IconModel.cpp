/*
 * Filters the icons in one pass over the rows, so repeated or unknown ids in the owned list add no
 * entries.
 */
#include "tables/IconModel.h"

#include <algorithm>

namespace Norvane {

NORVANE_TABLE_SCHEMA(Icon, IconTable, id, texlconId, state)

std::vector<const Icon*> IconModel::GetIconsHead(const std::vector<int>& headList) const {
    std::vector<const Icon*> out;
    for (const Icon& row : Rows())
        if (row.state != -1 || std::find(headList.begin(), headList.end(), row.id) != headList.end())
            out.push_back(&row);
    return out;
}

}  // namespace Norvane
