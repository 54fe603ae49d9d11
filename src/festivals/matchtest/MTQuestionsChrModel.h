#pragma once
// The questions of the characters' match tests with their right answers: the server hands out
// lists of these ids, the client judges an answer against `answerId` (counted from 1).
#include "ui/resources/TableModel.h"

#include <string>
#include <vector>

namespace Norvane {

struct MTQuestionsChr {
    int id = 0;
    int chr = 0;
    int cpState = 0;
    std::string question;
    int choiceNum = 0;  // choices in use, 0 to 4
    std::string choice_1, choice_2, choice_3, choice_4;
    int answerId = 0;
    int correctSPDS = 0;
    int wrongSPDS = 0;
};
using MTQuestionsChrTable = TableOf<MTQuestionsChr>;
NORVANE_DECLARE_TABLE(MTQuestionsChr);

class MTQuestionsChrModel : public TableModel<MTQuestionsChrModel, MTQuestionsChr> {
public:
    const MTQuestionsChr* GetMTQuestionsChrById(int id) const { return FindById(id); }
};

struct MTQuestionsChrExtension {
    // choice_1 to choice_4 cut to the first choiceNum (0 to 4) of them.
    static std::vector<std::string> GetChoices(const MTQuestionsChr& row);
};

}  // namespace Norvane
