/*
 * Keeps rows of three integers, each 0 when the table omits it, and finds one by id, with null for
 * an unknown id.
 */
#pragma once
// Rewards of the snowball game.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct SnowBallReward {
    int id = 0;
    int chr = 0;
    int randomReward = 0;
};
using SnowBallRewardTable = TableOf<SnowBallReward>;
NORVANE_DECLARE_TABLE(SnowBallReward);

class SnowBallRewardModel : public TableModel<SnowBallRewardModel, SnowBallReward> {
public:
    const SnowBallReward* GetSnowBallRewardById(int id) const { return FindById(id); }
};

}  // namespace Norvane
