/*
 * Lists the news table's columns, one for each field of `MainMapNews`.
 */
#include "navigation/MainMapNewsModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(MainMapNews, MainMapNewsTable, id, type, desc, pos, time, dialogueid, message, weight,
                     sptime_start, sptime_end, taskLevel)

}  // namespace Norvane
