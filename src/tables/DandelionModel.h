#pragma once
// The dandelion picture of a couple by love state and the days it has lasted.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct Dandelion {
    int id = 0;
    int loveState = 0;
    int maxDays = 0;
    int icon = 0;
};
using DandelionTable = TableOf<Dandelion>;
NORVANE_DECLARE_TABLE(Dandelion);

class DandelionModel : public TableModel<DandelionModel, Dandelion> {
public:
    const Dandelion* GetDandelionById(int id) const { return FindById(id); }
    // The icon of the state's first row with maxDays above `days`, else of its first row;
    // -1 (logged) when the state has no rows.
    int GetDandelionIcon(int days, int cp) const;
};

}  // namespace Norvane
