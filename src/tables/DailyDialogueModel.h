/*
 * Pairs the row type of the daily dialogue table with a model that hands out rows by id. The
 * chances are floats and the numbers whole; nothing here checks or combines them.
 */
#pragma once
// Chances of daily dialogues.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct DailyDialogue {
    int id = 0;
    int rpThreshold = 0;
    float chance = 0;
    float cpChance = 0;
    float mapChance = 0;
    int minNumber = 0;
    int maxNumber = 0;
};
using DailyDialogueTable = TableOf<DailyDialogue>;
NORVANE_DECLARE_TABLE(DailyDialogue);

class DailyDialogueModel : public TableModel<DailyDialogueModel, DailyDialogue> {
public:
    const DailyDialogue* GetDailyDialogueById(int id) const { return FindById(id); }
};

}  // namespace Norvane
