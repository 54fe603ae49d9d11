#pragma once
// The lantern riddles: the question, its answer words in order (num_answer of answer_1 to
// answer_4) and its decoys (num_wrong of wrong_1 to wrong_17), all ids of riddle words.
#include "ui/resources/TableModel.h"

#include <string>

namespace Norvane {

struct ActivityTempleRiddleQA {
    static constexpr int kAnswerFields = 4;
    static constexpr int kWrongFields = 17;

    int id = 0;
    std::string question;
    int num_answer = 0;
    int answer_1 = 0, answer_2 = 0, answer_3 = 0, answer_4 = 0;
    int num_wrong = 0;
    int wrong_1 = 0, wrong_2 = 0, wrong_3 = 0, wrong_4 = 0, wrong_5 = 0, wrong_6 = 0, wrong_7 = 0, wrong_8 = 0,
        wrong_9 = 0, wrong_10 = 0, wrong_11 = 0, wrong_12 = 0, wrong_13 = 0, wrong_14 = 0, wrong_15 = 0,
        wrong_16 = 0, wrong_17 = 0;
};
using ActivityTempleRiddleQATable = TableOf<ActivityTempleRiddleQA>;
NORVANE_DECLARE_TABLE(ActivityTempleRiddleQA);

class ActivityTempleRiddleQAModel : public TableModel<ActivityTempleRiddleQAModel, ActivityTempleRiddleQA> {
public:
    const ActivityTempleRiddleQA* GetActivityTempleRiddleQAById(int id) const { return FindById(id); }
};

}  // namespace Norvane
