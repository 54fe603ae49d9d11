/*
 * Defines the Skip table's schema, which binds the listed row fields.
 */
#include "navigation/SkipModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(Skip, SkipTable, id, tipName, targetSection, targetID, docId)

}  // namespace Norvane
