#pragma once
// The player-level goals (tasks): texts, the character they belong to and their jump target.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct TaskCard {
    int id = 0;          // the id of the server's task record
    int roleId = 0;      // the character; its mark is icon id roleId + 100
    int type = 0;
    int value = 0;
    int reward = 0;
    std::string desc;        // the card's text
    std::string desc_short;  // the followed goal on the top information bar
    int gotoTarget = 0;      // a Skip row; no row means no jump
};
using TaskCardTable = TableOf<TaskCard>;
NORVANE_DECLARE_TABLE(TaskCard);

class TaskCardModel : public TableModel<TaskCardModel, TaskCard> {
public:
    const std::vector<TaskCard>& GetTaskCards() const { return Rows(); }
    const TaskCard* GetTaskCardById(int id) const { return FindById(id); }
};

}  // namespace Norvane
