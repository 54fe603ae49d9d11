/*
 * Declares a row that pairs an id with a randomId, and an accessor over its table.
 */
#pragma once
// Rewards of correct dialogue answers.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct DSCorrectReward {
    int id = 0;
    int randomId = 0;
};
using DSCorrectRewardTable = TableOf<DSCorrectReward>;
NORVANE_DECLARE_TABLE(DSCorrectReward);

class DSCorrectRewardModel : public TableModel<DSCorrectRewardModel, DSCorrectReward> {
public:
    // Searches by id, not randomId; null without a row.
    const DSCorrectReward* GetDSCorrectRewardById(int id) const { return FindById(id); }
};

}  // namespace Norvane
