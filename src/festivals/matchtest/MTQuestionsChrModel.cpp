/*
 * Maps the columns of the character questions to their fields and cuts the choices with
 * MTChoices::Cut, so both question tables follow the same rule for the count.
 */
#include "festivals/matchtest/MTQuestionsChrModel.h"

#include "festivals/matchtest/MTQuestionsPlayerModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(MTQuestionsChr, MTQuestionsChrTable, id, chr, cpState, question, choiceNum, choice_1, choice_2,
                     choice_3, choice_4, answerId, correctSPDS, wrongSPDS)

std::vector<std::string> MTQuestionsChrExtension::GetChoices(const MTQuestionsChr& row) {
    return MTChoices::Cut({row.choice_1, row.choice_2, row.choice_3, row.choice_4}, row.choiceNum);
}

}  // namespace Norvane
