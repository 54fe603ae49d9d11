#pragma once
// Lottery rows of activities.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct ActivityLottery {
    int id = 0;
    int activityId = 0;
    int reward = 0;
    int weight = 0;
};
using ActivityLotteryTable = TableOf<ActivityLottery>;
NORVANE_DECLARE_TABLE(ActivityLottery);

class ActivityLotteryModel : public TableModel<ActivityLotteryModel, ActivityLottery> {
public:
    const ActivityLottery* GetActivityLotteryById(int id) const { return FindById(id); }
    // A copy of the activity's rows, in table order.
    std::vector<ActivityLottery> GetAllLottery(int activityId) const;
    // The first row with both that activity and that id, or none.
    const ActivityLottery* GetLotteryData(int activityId, int id) const;
};

}  // namespace Norvane
