/*
 * Declares a lottery drop row of integers and a model that finds one by id.
 */
#pragma once
// Drops of the lotteries.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct LotteryReward {
    int id = 0;
    int lotteryType = 0;
    int dropId = 0;
    int weight = 0;
    int rare = 0;
    int needTaskLv = 0;
};
using LotteryRewardTable = TableOf<LotteryReward>;
NORVANE_DECLARE_TABLE(LotteryReward);

class LotteryRewardModel : public TableModel<LotteryRewardModel, LotteryReward> {
public:
    // Looks up by row id, not by dropId or lotteryType.
    const LotteryReward* GetLotteryRewardById(int id) const { return FindById(id); }
};

}  // namespace Norvane
