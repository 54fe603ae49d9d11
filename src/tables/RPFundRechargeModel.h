/*
 * Declares a row that ties one chr to two recharge ids, and a model that finds it by the row's own
 * id, not by chr.
 */
#pragma once
// Recharge products of the relationship funds.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct RPFundRecharge {
    int id = 0;
    int chr = 0;
    int recharge_id1 = 0;
    int recharge_id2 = 0;
};
using RPFundRechargeTable = TableOf<RPFundRecharge>;
NORVANE_DECLARE_TABLE(RPFundRecharge);

class RPFundRechargeModel : public TableModel<RPFundRechargeModel, RPFundRecharge> {
public:
    const RPFundRecharge* GetRPFundRechargeById(int id) const { return FindById(id); }
};

}  // namespace Norvane
