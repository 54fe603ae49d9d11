#pragma once
// What cat feeding can give, as the feeding preview shows it: item prizes (type 1) and story-card
// prizes (type 2); rows of other types are not shown.
#include "ui/resources/TableModel.h"

#include <vector>

namespace Norvane {

struct ActivityDrawingLotteryShow {
    static constexpr int kItemPrize = 1;
    static constexpr int kCardPrize = 2;

    int id = 0;
    int type = 0;
    int showId = 0;  // an item id for item prizes, a story-card id for card prizes
};
using ActivityDrawingLotteryShowTable = TableOf<ActivityDrawingLotteryShow>;
NORVANE_DECLARE_TABLE(ActivityDrawingLotteryShow);

class ActivityDrawingLotteryShowModel : public TableModel<ActivityDrawingLotteryShowModel, ActivityDrawingLotteryShow> {
public:
    // A fresh copy of every row in file order.
    std::vector<ActivityDrawingLotteryShow> GetAll() const { return Rows(); }
    const ActivityDrawingLotteryShow* GetActivityDrawingLotteryShowById(int id) const { return FindById(id); }
};

}  // namespace Norvane
