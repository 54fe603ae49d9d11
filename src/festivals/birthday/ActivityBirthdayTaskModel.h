#pragma once
// The chained tasks of the character birthdays: a dialogue task (type 1), a hand-in task (type 2)
// and the birthday reward (type 3) per event, in chain order; rewards differ for the character's
// lover.
#include "ui/resources/TableModel.h"

#include <string>
#include <vector>

namespace Norvane {

struct ActivityBirthdayTask {
    static constexpr int kDialogue = 1;
    static constexpr int kHandIn = 2;
    static constexpr int kBirthdayReward = 3;

    int id = 0;
    int activity = 0;
    int requestChr = 0;
    int type = 0;
    int timeOn = 0;
    int timeOff = 0;
    // Type 1: "normal;lover" dialogue ids; type 2: "item&count;item&count".
    std::string requestStats;
    int loverReward = 0;
    int normalReward = 0;
    std::string requestContent;
};
using ActivityBirthdayTaskTable = TableOf<ActivityBirthdayTask>;
NORVANE_DECLARE_TABLE(ActivityBirthdayTask);

class ActivityBirthdayTaskModel : public TableModel<ActivityBirthdayTaskModel, ActivityBirthdayTask> {
public:
    const ActivityBirthdayTask* GetActivityBirthdayTaskById(int id) const { return FindById(id); }
    // Every task of the event, in table order (the chain's order on screen).
    std::vector<ActivityBirthdayTask> GetActivityBirthdayTasksById(int eventId) const;
};

}  // namespace Norvane
