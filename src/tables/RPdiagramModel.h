#pragma once
// The relationship road of each character: rewards and marks by relationship points.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct RPdiagram {
    int id = 0;
    int Type = 0;
    int Chr = 0;
    int RP = 0;
    int Target = 0;
    int Icon = 0;
    int Icon2 = 0;
    int CardType = 0;
    int show = 0;
    int Num = 0;
    std::string Content1;
    std::string desc;
    std::string Content2;
    std::string Content3;
};
using RPdiagramTable = TableOf<RPdiagram>;
NORVANE_DECLARE_TABLE(RPdiagram);

class RPdiagramModel : public TableModel<RPdiagramModel, RPdiagram> {
public:
    const RPdiagram* GetRPdiagramById(int id) const { return FindById(id); }
    // The character's rows shown on the relationship page (`show` 1), in table order.
    std::vector<const RPdiagram*> GetRPRewardById(int chrId) const;
    // The character's first row at position sortId + 1, or none.
    const RPdiagram* GetNextRPBySortId(int chrId, int sortId) const;
    // False only for a row with RP below 1 and no target.
    bool CheckIsVisible(int rpRewardId) const;
};

}  // namespace Norvane
