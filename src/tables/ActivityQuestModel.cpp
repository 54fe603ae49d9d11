/*
 * Defines the table schema of the quest rows, listing the struct's twelve fields.
 */
#include "tables/ActivityQuestModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(ActivityQuest, ActivityQuestTable, id, name, icon, type, requestChr, requestStage, requestStats, requestContent, requestCount, reward, rewardDialogue, rewardContent)

}  // namespace Norvane
