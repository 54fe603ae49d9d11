/*
 * Gives the GiftEffect table its schema by naming the row's fields.
 */
#include "tables/GiftEffectModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(GiftEffect, GiftEffectTable, id, affection, dialogue, overdueDialogue, reward, overdueReward)

}  // namespace Norvane
