/*
 * Binds the tips table's columns to the fields of DateEventTips.
 */
#include "dating/tables/DateEventTipsModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(DateEventTips, DateEventTipsTable, id, chr, name, tips)

}  // namespace Norvane
