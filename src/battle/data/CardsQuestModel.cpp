/*
 * Lists the fields that make up a row of the task table.
 */
#include "battle/data/CardsQuestModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(CardsQuest, CardsQuestTable, id, name, type, requestChr, requestStage, requestStats,
                     requestContent, reward, rewardContent)

}  // namespace Norvane
