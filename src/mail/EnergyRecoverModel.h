#pragma once
// The diamond prices of energy refills: one row per purchase the server counts (LimitNum 1 for
// the first), so the number of rows is the number of purchases allowed.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct EnergyRecover {
    int id = 0;
    int LimitNum = 0;    // the purchase number this row prices
    int DiamondNum = 0;  // what that purchase costs
};
using EnergyRecoverTable = TableOf<EnergyRecover>;
NORVANE_DECLARE_TABLE(EnergyRecover);

class EnergyRecoverModel : public TableModel<EnergyRecoverModel, EnergyRecover> {
public:
    const EnergyRecover* GetEnergyRecoverById(int id) const { return FindById(id); }
    // The first row of that purchase number, or none.
    const EnergyRecover* GetEnergyRecoverByLimitNum(int n) const;
    // The number of purchases allowed (the number of rows).
    int GetEnergyRecoverMaxTime() const { return static_cast<int>(Rows().size()); }
};

}  // namespace Norvane
