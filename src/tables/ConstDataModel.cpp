/*
 * Defines the constants table's schema and the typed reads by id, each with a default for an id
 * that has no row.
 */
#include "tables/ConstDataModel.h"

#include "engine/Log.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(ConstData, ConstDataTable, id, type, valueInt, valueFloat, valueString)

int ConstDataModel::GetIntById(int id) const {
    if (const ConstData* row = FindById(id)) return row->valueInt;
    Engine::Log::Warn("ConstData: no constant {}", id);
    return 0;
}

float ConstDataModel::GetFloatById(int id) const {
    // Converted before dividing, so 250 gives 0.25 rather than an integer 0.
    if (const ConstData* row = FindById(id)) return static_cast<float>(row->valueInt) / 1000.0f;
    Engine::Log::Warn("ConstData: no constant {}", id);
    return 0.0f;
}

const std::string& ConstDataModel::GetStringById(int id) const {
    // Static, so the returned reference outlives the call.
    static const std::string empty;
    const ConstData* row = FindById(id);
    return row ? row->valueString : empty;
}

void ConstDataModel::SetTable() { Replace(); }

}  // namespace Norvane
