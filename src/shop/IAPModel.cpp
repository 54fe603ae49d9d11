/*
 * Declares the IAP table's columns and finds a row by store product id, scanning in table order.
 */
#include "shop/IAPModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(IAP, IAPTable, id, pay_addr, age, price)

const IAP* IAPModel::GetIAPByAddr(std::string_view payAddr) const {
    for (const IAP& row : Rows())
        if (row.pay_addr == payAddr) return &row;
    return nullptr;
}

}  // namespace Norvane
