/*
 * Lists the SantaCat fields that form its table schema.
 */
#include "tables/SantaCatModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(SantaCat, SantaCatTable, id, type, content)

}  // namespace Norvane
