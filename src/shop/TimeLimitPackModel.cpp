/*
 * Lists the fields of TimeLimitPack for its table schema, spelled as the struct spells them.
 */
#include "shop/TimeLimitPackModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(TimeLimitPack, TimeLimitPackTable, id, name, chrId, desc, price, showPriceTYpe, showPrice, rechargeId)

}  // namespace Norvane
