#pragma once
// The timed lottery's card pool: one row per card the lottery can give. The weights, tags and
// reward ids are the server's business; the client reads only which cards are in the pool.
#include "ui/resources/TableModel.h"

#include <string>
#include <vector>

namespace Norvane {

struct CardLotteryReward {
    int id = 0;
    int reward = 0;
    int cardID = 0;  // a story-card id
    std::string tags;
    int weightNormal = 0;
    int weightSpecial = 0;
    int weightNormalActivity = 0;
    int weightSpecialActivity = 0;
};
using CardLotteryRewardTable = TableOf<CardLotteryReward>;
NORVANE_DECLARE_TABLE(CardLotteryReward);

class CardLotteryRewardModel : public TableModel<CardLotteryRewardModel, CardLotteryReward> {
public:
    const CardLotteryReward* GetCardLotteryRewardById(int id) const { return FindById(id); }
    // A copy of every row, in file order.
    std::vector<CardLotteryReward> GetAll() const { return Rows(); }
};

}  // namespace Norvane
