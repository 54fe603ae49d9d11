/*
 * Binds the fortune stick rows, grade and verse, to their table.
 */
#include "festivals/temple/ActivityTempleSignWordModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(ActivityTempleSignWord, ActivityTempleSignWordTable, id, lucky, word)

}  // namespace Norvane
