#pragma once
// The fortune-stick draws by number: the dialogue tied to a draw (sp_id, -1 for none).
#include "ui/resources/TableModel.h"

namespace Norvane {

struct ActivityTempleSignReward {
    int id = 0;
    int num = 0;        // the 1-based draw number
    int reward_id = 0;  // carried, the server pays it
    int sp_id = -1;
};
using ActivityTempleSignRewardTable = TableOf<ActivityTempleSignReward>;
NORVANE_DECLARE_TABLE(ActivityTempleSignReward);

class ActivityTempleSignRewardModel : public TableModel<ActivityTempleSignRewardModel, ActivityTempleSignReward> {
public:
    const ActivityTempleSignReward* GetActivityTempleSignRewardById(int id) const { return FindById(id); }
    // The first row of that draw number, or none.
    const ActivityTempleSignReward* GetActivityTempleSignRewardByTime(int num) const;
};

}  // namespace Norvane
