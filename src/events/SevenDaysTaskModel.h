#pragma once
// The seven-days event's tasks: what each asks (the target when the server sent no progress),
// what it pays and how it is described.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct SevenDaysTask {
    int id = 0;
    std::string type;
    int valueType = 0;
    int value = 0;   // the target when the server has sent no progress
    int reward = 0;  // Reward row
    std::string desc;
    int days = 0;
};
using SevenDaysTaskTable = TableOf<SevenDaysTask>;
NORVANE_DECLARE_TABLE(SevenDaysTask);

class SevenDaysTaskModel : public TableModel<SevenDaysTaskModel, SevenDaysTask> {
public:
    const SevenDaysTask* GetSevenDaysTaskById(int id) const { return FindById(id); }
};

}  // namespace Norvane
