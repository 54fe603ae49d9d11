/*
 * Lists the SPDialogue fields that form its table schema; a field renamed in the struct has to be
 * renamed here too.
 */
#include "tables/SPDialogueModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(SPDialogue, SPDialogueTable, id, chr, type, moduleType, showType, name, skipAllowed, backGround,
                     startCg, fashion, bgm, sort, reward, initState, activeTime, inactiveTime, rpMin, rpMax,
                     taskLevel, loveState, loveMin, loveMax, timeSection, priority, weather, isEvent, isReport,
                     activityId)

}  // namespace Norvane
