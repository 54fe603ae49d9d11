/*
 * Gives the HeartText table its schema: an id and a text.
 */
#include "tables/HeartTextModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(HeartText, HeartTextTable, id, text)

}  // namespace Norvane
