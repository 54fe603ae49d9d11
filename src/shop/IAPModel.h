#pragma once
// The store products: one row per product of the device's store, named by `pay_addr` and
// referenced by Recharge::iapId. Every row is offered to the store as a consumable.
#include "ui/resources/TableModel.h"

#include <string_view>
#include <vector>

namespace Norvane {

struct IAP {
    int id = 0;
    std::string pay_addr;  // the store's product id
    int age = 0;
    int price = 0;
};
using IAPTable = TableOf<IAP>;
NORVANE_DECLARE_TABLE(IAP);

class IAPModel : public TableModel<IAPModel, IAP> {
public:
    // Every row, in table order.
    std::vector<IAP> GetIAPList() const { return Rows(); }
    const IAP* GetIAPById(int id) const { return FindById(id); }
    // The first row of that store product id, or none.
    const IAP* GetIAPByAddr(std::string_view payAddr) const;
};

}  // namespace Norvane
