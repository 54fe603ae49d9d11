/*
 * Maps three columns of the share table to Share's fields.
 */
#include "bonds/share/ShareModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(Share, ShareTable, id, texiconId, docId)

}  // namespace Norvane
