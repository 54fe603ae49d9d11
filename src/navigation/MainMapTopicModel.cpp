/*
 * Lists the topic table's columns, one per field of `MainMapTopic`.
 */
#include "navigation/MainMapTopicModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(MainMapTopic, MainMapTopicTable, id, message, chr, pos, desc)

}  // namespace Norvane
