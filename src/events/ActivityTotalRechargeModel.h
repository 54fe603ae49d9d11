#pragma once
// The tiers of the cumulative top-up: the score each tier needs and its reward.
#include "ui/resources/TableModel.h"

#include <vector>

namespace Norvane {

struct ActivityTotalRecharge {
    int id = 0;  // matched with the ids of the event record's tier states
    int activityId = 0;
    int score = 0;
    int rewardId = 0;  // Reward row
};
using ActivityTotalRechargeTable = TableOf<ActivityTotalRecharge>;
NORVANE_DECLARE_TABLE(ActivityTotalRecharge);

class ActivityTotalRechargeModel : public TableModel<ActivityTotalRechargeModel, ActivityTotalRecharge> {
public:
    // Every tier in table order.
    std::vector<ActivityTotalRecharge> GetAllRewards() const { return Rows(); }
    const ActivityTotalRecharge* GetActivityTotalRechargeById(int id) const { return FindById(id); }
};

}  // namespace Norvane
