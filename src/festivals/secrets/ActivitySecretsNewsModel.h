#pragma once
// The texts of the secrets event's nine locations (id 1001 to 1009): the description shown while
// the secret cannot be collected, the two clues, the news, the answer and its dialogue.
#include "ui/resources/TableModel.h"

#include <string>

namespace Norvane {

struct ActivitySecretsNews {
    int id = 0;
    std::string posName;
    std::string posDesc;
    std::string info_1;
    std::string info_2;
    std::string newsDesc;
    int answerSp = 0;  // the standing-picture dialogue that reveals the answer
    std::string answerDesc;
    int sort = 0;
};
using ActivitySecretsNewsTable = TableOf<ActivitySecretsNews>;
NORVANE_DECLARE_TABLE(ActivitySecretsNews);

class ActivitySecretsNewsModel : public TableModel<ActivitySecretsNewsModel, ActivitySecretsNews> {
public:
    const ActivitySecretsNews* GetActivitySecretsNewsById(int id) const { return FindById(id); }
};

}  // namespace Norvane
