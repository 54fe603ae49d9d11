/*
 * Lists the hot-search table's columns, one for each field of `MainMapHottest`.
 */
#include "navigation/MainMapHottestModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(MainMapHottest, MainMapHottestTable, id, desc, message_ok, message_no, message_1, message_2,
                     message_3, message_4, message_5, message_7, weight)

}  // namespace Norvane
