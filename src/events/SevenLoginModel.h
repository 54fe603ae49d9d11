#pragma once
// The seven days of the login cat: the reward of each day of a cat event.
#include "ui/resources/TableModel.h"

#include <vector>

namespace Norvane {

struct SevenLogin {
    int id = 0;
    int activityId = 0;
    int days = 0;    // 1 to 7
    int reward = 0;  // Reward row
};
using SevenLoginTable = TableOf<SevenLogin>;
NORVANE_DECLARE_TABLE(SevenLogin);

class SevenLoginModel : public TableModel<SevenLoginModel, SevenLogin> {
public:
    // The event's rows in table order.
    std::vector<SevenLogin> GetSevenLoginsByActivityId(int activityId) const;
    const SevenLogin* GetSevenLoginById(int id) const { return FindById(id); }
};

}  // namespace Norvane
