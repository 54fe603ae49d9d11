/*
 * Gives the DateStart table its schema by naming the row's fields.
 */
#include "tables/DateStartModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(DateStart, DateStartTable, id, rp, probably)

}  // namespace Norvane
