/*
 * Lists the Rarity fields that form its table schema.
 */
#include "tables/RarityModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(Rarity, RarityTable, id, rarity, levelLimit, sectionLimit)

}  // namespace Norvane
