#pragma once
// The spring festival's tasks: type 1 the main task of a festival day, 2 and 3 exchange tasks,
// 4 a counting task, 5 the beast-stage task.
#include "ui/resources/TableModel.h"

#include <string>
#include <vector>

namespace Norvane {

struct ActivityNewyearTask {
    int id = 0;
    std::string name;
    int timeOn = 0;   // server seconds
    int timeOff = 0;  // server seconds
    int timer = 0;    // greater than 0: the row shows its remaining time
    int type = 0;
    int requestChr = 0;
    int lover = 0;
    int requestStage = 0;
    bool lastStage = false;
    std::string requestStats;
    std::string requestContent;
    std::string requestCount;  // progress format with {0}
    int icon = 0;
    int reward = 0;
    int mail = 0;
    int rewardDialogue = -1;  // -1: none
};
using ActivityNewyearTaskTable = TableOf<ActivityNewyearTask>;
NORVANE_DECLARE_TABLE(ActivityNewyearTask);

class ActivityNewyearTaskModel : public TableModel<ActivityNewyearTaskModel, ActivityNewyearTask> {
public:
    const ActivityNewyearTask* GetActivityNewyearTaskById(int id) const { return FindById(id); }
    // A new list of the rows of that type, in file order.
    std::vector<ActivityNewyearTask> GetActivityNewyearTasksByType(int type) const;
};

}  // namespace Norvane
