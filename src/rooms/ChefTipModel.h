#pragma once
// The chef's tips shown in the donut house's bubble.
#include "ui/resources/TableModel.h"

#include <string>

namespace Norvane {

struct ChefTip {
    int id = 0;
    std::string content;
};
using ChefTipTable = TableOf<ChefTip>;
NORVANE_DECLARE_TABLE(ChefTip);

class ChefTipModel : public TableModel<ChefTipModel, ChefTip> {
public:
    const ChefTip* GetChefTipById(int id) const { return FindById(id); }
    // The text of one row, every row equally likely; "" for an empty table.
    std::string GetRandomTips() const;
};

}  // namespace Norvane
