/*
 * Declares the pose table's columns and picks one character's rows by a linear scan, returning
 * pointers into the table, so callers must not free them.
 */
#include "bonds/photo/PhotoActionModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(PhotoAction, PhotoActionTable, id, chr, actid, type, num, clothes, icon, source, size, posX, posY)

std::vector<const PhotoAction*> PhotoActionModel::GetPhotoActionsByCharacterId(int chr) const {
    std::vector<const PhotoAction*> out;
    for (const PhotoAction& row : Rows())
        if (row.chr == chr) out.push_back(&row);
    return out;
}

}  // namespace Norvane
