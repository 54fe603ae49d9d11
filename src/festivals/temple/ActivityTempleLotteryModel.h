#pragma once
// The prizes the prayer screen's prize display lists: item prizes (type 1) and story-card prizes
// (type 2, the id a story-card item).
#include "ui/resources/TableModel.h"

#include <vector>

namespace Norvane {

struct ActivityTempleLottery {
    static constexpr int kItemPrize = 1;
    static constexpr int kCardPrize = 2;

    int id = 0;
    int type = 0;
    int reward_id = 0;  // an item id
};
using ActivityTempleLotteryTable = TableOf<ActivityTempleLottery>;
NORVANE_DECLARE_TABLE(ActivityTempleLottery);

class ActivityTempleLotteryModel : public TableModel<ActivityTempleLotteryModel, ActivityTempleLottery> {
public:
    const ActivityTempleLottery* GetActivityTempleLotteryById(int id) const { return FindById(id); }
    // The reward_id of every row of that type, in file order (duplicates kept).
    std::vector<int> GetRewardsByType(int type) const;
};

}  // namespace Norvane
