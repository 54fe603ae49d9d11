/*
 * Binds the GuideGroup row's fields to its table by name.
 */
#include "guide/GuideGroupModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(GuideGroup, GuideGroupTable, id, reusable, condition, firstAction, reward, isNeedItem, isAvailable,
                     condDisable)

}  // namespace Norvane
