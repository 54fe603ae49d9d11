/*
 * Registers six row fields by name, the four dialogue columns among them.
 */
#include "tables/SnowManModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(SnowMan, SnowManTable, id, type, dialogueChr1, dialogueChr2, dialogueChr3, dialogueChr4)

}  // namespace Norvane
