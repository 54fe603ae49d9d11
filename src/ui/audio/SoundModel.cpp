/*
 * Binds the Sound fields to the columns of its table.
 */
#include "ui/audio/SoundModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(Sound, SoundTable, id, type, resName)

}  // namespace Norvane
