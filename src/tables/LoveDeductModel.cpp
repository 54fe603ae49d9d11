/*
 * Lists the LoveDeduct fields that form its table schema.
 */
#include "tables/LoveDeductModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(LoveDeduct, LoveDeductTable, id, time, value)

}  // namespace Norvane
