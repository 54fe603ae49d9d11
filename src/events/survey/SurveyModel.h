#pragma once
// The survey's questions, asked in table order: single (type 1) or multiple (type 2) choice
// among up to five options.
#include "ui/resources/TableModel.h"

#include <string>
#include <vector>

namespace Norvane {

struct Survey {
    int id = 0;
    int type = 0;          // 1 single choice, 2 multiple choice
    std::string desc;      // the question
    int selectionNum = 0;  // options in use; five at most exist
    std::string selection_1;
    std::string selection_2;
    std::string selection_3;
    std::string selection_4;
    std::string selection_5;
};
using SurveyTable = TableOf<Survey>;
NORVANE_DECLARE_TABLE(Survey);

class SurveyModel : public TableModel<SurveyModel, Survey> {
public:
    static constexpr int kMaxSelections = 5;

    std::vector<Survey> GetSurveys() const { return Rows(); }
    const Survey* GetSurveyById(int id) const { return FindById(id); }
    // The option texts in use: none for selectionNum 0 or less, five at most.
    static std::vector<std::string> GetSelections(const Survey& q);
};

}  // namespace Norvane
