#include "tables/TexIconModel.h"

#include "engine/Log.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(TexIcon, TexIconTable, id, picName)

int TexIconModel::GetTagIdByType(int typeId, int type) {
    switch (type) {
        case 0: return 100 * typeId + 2021;
        case 1: return 100 * typeId + 2011;
        case 2: return 100 * typeId + 2012;
        default: return -1;
    }
}

const TexIcon* TexIconModel::GetTagByType(int typeId, int type) const {
    int id = GetTagIdByType(typeId, type);
    const TexIcon* row = GetTexIconById(id);
    if (!row) Engine::Log::Error("Get Icon Failed {}", id);
    return row;
}

}  // namespace Norvane
