/*
 * Gives the ErrorCode table its schema by naming the row's fields.
 */
#include "tables/ErrorCodeModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(ErrorCode, ErrorCodeTable, id, code, cnDesc, client_need_reload)

}  // namespace Norvane
