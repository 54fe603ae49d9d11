/*
 * Declares the quest row and a model that looks rows up by id through the shared table base.
 */
#pragma once
// Quests of activities.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct ActivityQuest {
    int id = 0;
    std::string name;
    int icon = 0;
    int type = 0;
    int requestChr = 0;
    int requestStage = 0;
    std::string requestStats;
    std::string requestContent;
    // Text, unlike the integer reward below, so it must be parsed before any arithmetic.
    std::string requestCount;
    int reward = 0;
    int rewardDialogue = 0;
    std::string rewardContent;
};
using ActivityQuestTable = TableOf<ActivityQuest>;
NORVANE_DECLARE_TABLE(ActivityQuest);

class ActivityQuestModel : public TableModel<ActivityQuestModel, ActivityQuest> {
public:
    const ActivityQuest* GetActivityQuestById(int id) const { return FindById(id); }
};

}  // namespace Norvane
