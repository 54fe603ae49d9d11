#pragma once
// Every task of the secrets event: today's clue tasks, the key tasks and the collect (type 2,
// subType 1) and reveal (type 2, subType 2) milestones. The server's task records refer to a row
// by id.
#include "ui/resources/TableModel.h"

#include <string>
#include <vector>

namespace Norvane {

struct ActivitySecretsTask {
    int id = 0;
    int type = 0;
    int subType = 0;
    bool isShare = false;  // a clue task that offers sharing while it is under way
    std::string taskType;
    int startTime = 0;
    int endTime = 0;
    int value = 0;   // the target of "{0}/{1}" progress texts
    int reward = 0;  // a Reward row
    std::string title;
    std::string desc;
};
using ActivitySecretsTaskTable = TableOf<ActivitySecretsTask>;
NORVANE_DECLARE_TABLE(ActivitySecretsTask);

class ActivitySecretsTaskModel : public TableModel<ActivitySecretsTaskModel, ActivitySecretsTask> {
public:
    static constexpr int kMilestone = 2;
    static constexpr int kCollectMilestone = 1;
    static constexpr int kRevealMilestone = 2;

    const ActivitySecretsTask* GetActivitySecretsTaskById(int id) const { return FindById(id); }
    // Every row of that type and subType, in table order (empty when none).
    std::vector<ActivitySecretsTask> GetTask(int type, int subtype) const;
};

}  // namespace Norvane
