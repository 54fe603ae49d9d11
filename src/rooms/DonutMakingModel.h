#pragma once
// The donut ingredients: `type` is the making step an ingredient belongs to; the later steps
// offer the ingredients whose `subType` follows the one chosen before.
#include "ui/resources/TableModel.h"

#include <string>
#include <vector>

namespace Norvane {

struct DonutMaking {
    int id = 0;
    int type = 0;
    int subType = 0;
    std::string name;
    std::string icon;
    std::string resource;  // the atlas sprite shown on the plate
};
using DonutMakingTable = TableOf<DonutMaking>;
NORVANE_DECLARE_TABLE(DonutMaking);

class DonutMakingModel : public TableModel<DonutMakingModel, DonutMaking> {
public:
    const DonutMaking* GetDonutMakingById(int id) const { return FindById(id); }
    // Step 1: every row of type 1, whatever the subtype; other steps: the rows of that type and
    // subtype. File order.
    std::vector<const DonutMaking*> GetMakingsByStep(int type, int subtype) const;
    // The first row of that type and subtype, or none.
    const DonutMaking* GetFoodByType(int type, int subtype) const;
};

}  // namespace Norvane
