/*
 * Ties the ShopRefresh row's fields to the columns of its table.
 */
#include "shop/ShopRefreshModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(ShopRefresh, ShopRefreshTable, id, refPrice)

}  // namespace Norvane
