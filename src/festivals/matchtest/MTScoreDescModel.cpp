/*
 * Maps the grade table's four columns to the fields of MTScoreDesc.
 */
#include "festivals/matchtest/MTScoreDescModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(MTScoreDesc, MTScoreDescTable, id, maxScore, scoreName, scoreDesc)

}  // namespace Norvane
