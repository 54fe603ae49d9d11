/*
 * Binds the riddle rows to their table; the column names listed are the struct's own fields, so
 * both lists change together.
 */
#include "festivals/temple/ActivityTempleRiddleQAModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(ActivityTempleRiddleQA, ActivityTempleRiddleQATable, id, question, num_answer, answer_1, answer_2,
                     answer_3, answer_4, num_wrong, wrong_1, wrong_2, wrong_3, wrong_4, wrong_5, wrong_6, wrong_7, wrong_8,
                     wrong_9, wrong_10, wrong_11, wrong_12, wrong_13, wrong_14, wrong_15, wrong_16, wrong_17)

}  // namespace Norvane
