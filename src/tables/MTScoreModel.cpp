/*
 * Lists the MTScore fields that form its table schema.
 */
#include "tables/MTScoreModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(MTScore, MTScoreTable, id, rp, minNum, correctRate)

}  // namespace Norvane
