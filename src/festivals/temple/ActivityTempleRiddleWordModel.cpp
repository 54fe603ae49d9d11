/*
 * Binds the id and word columns to the riddle word rows.
 */
#include "festivals/temple/ActivityTempleRiddleWordModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(ActivityTempleRiddleWord, ActivityTempleRiddleWordTable, id, word)

}  // namespace Norvane
