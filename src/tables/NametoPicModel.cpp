/*
 * Builds a map from name to icon once, in the constructor, so lookups by name need no table scan.
 */
#include "tables/NametoPicModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(NametoPic, NametoPicTable, id, name, icon)

NametoPicModel::NametoPicModel() {
    for (const NametoPic& row : Rows()) name2Pic[row.name] = row.icon;
}

int NametoPicModel::GetTexIconIdByName(const std::string& name) const {
    auto it = name2Pic.find(name);
    return it == name2Pic.end() ? -1 : it->second;
}

}  // namespace Norvane
