/*
 * Lists the SantaExpress fields, three choices included, that form its table schema.
 */
#include "tables/SantaExpressModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(SantaExpress, SantaExpressTable, id, chr, texIcon, reward, choice1, Choice1Texture, choice1Letter, choice2, Choice2Texture, choice2Letter, choice3, Choice3Texture, choice3Letter)

}  // namespace Norvane
