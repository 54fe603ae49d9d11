#pragma once
// The monthly card's privilege lines, in file order: each row is one line of the monthly-card
// tab of the recharge screen, its text and the icon beside it. Rows 1001 and 1002 are formats
// whose {0} takes the amount the card gives at once and each day.
#include "ui/resources/TableModel.h"

#include <vector>

namespace Norvane {

struct CardDesc {
    int id = 0;
    int type = 0;  // 1 the money icon, 2 the power icon, any other value none
    std::string desc;
};
using CardDescTable = TableOf<CardDesc>;
NORVANE_DECLARE_TABLE(CardDesc);

class CardDescModel : public TableModel<CardDescModel, CardDesc> {
public:
    static constexpr int kImmediateLine = 1001;
    static constexpr int kDailyLine = 1002;

    // The rows themselves, in file order.
    const std::vector<CardDesc>& GetCardDescs() const { return Rows(); }
    const CardDesc* GetCardDescById(int id) const { return FindById(id); }
};

}  // namespace Norvane
