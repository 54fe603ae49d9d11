/*
 * Pairs the extra reward row with a model that finds it by id. Start and end are plain integers
 * here, and comparing them with a time is left to the caller.
 */
#pragma once
// Extra rewards by time.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct ExtraReward {
    int id = 0;
    int type = 0;
    int subType = 0;
    int startTime = 0;
    int endTime = 0;
    int randomRewardId = 0;
};
using ExtraRewardTable = TableOf<ExtraReward>;
NORVANE_DECLARE_TABLE(ExtraReward);

class ExtraRewardModel : public TableModel<ExtraRewardModel, ExtraReward> {
public:
    const ExtraReward* GetExtraRewardById(int id) const { return FindById(id); }
};

}  // namespace Norvane
