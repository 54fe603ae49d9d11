/*
 * Lists the Survey fields for the table schema and gathers a question's options from five separate
 * fields into one list.
 */
#include "events/survey/SurveyModel.h"

#include <algorithm>

namespace Norvane {

NORVANE_TABLE_SCHEMA(Survey, SurveyTable, id, type, desc, selectionNum, selection_1, selection_2, selection_3,
                     selection_4, selection_5)

std::vector<std::string> SurveyModel::GetSelections(const Survey& q) {
    const std::string* all[kMaxSelections] = {&q.selection_1, &q.selection_2, &q.selection_3, &q.selection_4,
                                              &q.selection_5};
    // Keeps the index inside `all`: a selectionNum of 7 reads five options, -1 reads none.
    const int n = std::clamp(q.selectionNum, 0, kMaxSelections);
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back(*all[i]);
    return out;
}

}  // namespace Norvane
