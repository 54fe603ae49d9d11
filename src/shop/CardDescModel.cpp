/*
 * Names the row fields that the CardDesc table's schema covers.
 */
#include "shop/CardDescModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(CardDesc, CardDescTable, id, type, desc)

}  // namespace Norvane
