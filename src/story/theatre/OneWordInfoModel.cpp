/*
 * Defines the quote table's row schema with the columns num, id, content and author.
 */
#include "story/theatre/OneWordInfoModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(OneWordInfo, OneWordInfoTable, num, id, content, author)

}  // namespace Norvane
