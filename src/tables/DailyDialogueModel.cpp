/*
 * Gives the DailyDialogue table its schema by naming the row's fields.
 */
#include "tables/DailyDialogueModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(DailyDialogue, DailyDialogueTable, id, rpThreshold, chance, cpChance, mapChance, minNumber, maxNumber)

}  // namespace Norvane
