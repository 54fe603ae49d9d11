/*
 * Lists the MTScoreSP fields that form its table schema.
 */
#include "tables/MTScoreSPModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(MTScoreSP, MTScoreSPTable, id, chr, type, score, spId)

}  // namespace Norvane
