/*
 * Lists the fields of TimeLimitPackPush for its table schema; each name has to match a member of
 * the struct.
 */
#include "shop/TimeLimitPackPushModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(TimeLimitPackPush, TimeLimitPackPushTable, id, type, isReusable, priority, cond_taskLevel,
                     cond_cardsMin, cond_cardsMax, cond_totalRPMin, cond_totalRPMax, limitTime, packId, exReward)

}  // namespace Norvane
