/*
 * Ties the TheatreAttr row to its table and finds a theatre's row by scanning the rows in order.
 */
#include "tables/TheatreAttrModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(TheatreAttr, TheatreAttrTable, id, name, theatreId, sceneId, bgm)

const TheatreAttr* TheatreAttrModel::GetTheatreAttrByTheatreId(int theatreId) const {
    for (const TheatreAttr& row : Rows())
        if (row.theatreId == theatreId) return &row;
    return nullptr;
}

}  // namespace Norvane
