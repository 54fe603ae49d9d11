/*
 * Binds the refill price table's columns and finds a price by scanning rows for the purchase
 * number.
 */
#include "mail/EnergyRecoverModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(EnergyRecover, EnergyRecoverTable, id, LimitNum, DiamondNum)

const EnergyRecover* EnergyRecoverModel::GetEnergyRecoverByLimitNum(int n) const {
    for (const EnergyRecover& row : Rows())
        if (row.LimitNum == n) return &row;
    return nullptr;
}

}  // namespace Norvane
