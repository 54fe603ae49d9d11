/*
 * Lists the columns of the timed lottery's card pool table, matching CardLotteryReward.
 */
#include "cards/lottery/CardLotteryRewardModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(CardLotteryReward, CardLotteryRewardTable, id, reward, cardID, tags, weightNormal, weightSpecial,
                     weightNormalActivity, weightSpecialActivity)

}  // namespace Norvane
