/*
 * Lists the RPFundRecharge fields that form its table schema.
 */
#include "tables/RPFundRechargeModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(RPFundRecharge, RPFundRechargeTable, id, chr, recharge_id1, recharge_id2)

}  // namespace Norvane
