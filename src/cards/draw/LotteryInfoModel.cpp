/*
 * Lists the columns of the draw pool table, matching the fields of LotteryInfo.
 */
#include "cards/draw/LotteryInfoModel.h"

namespace Norvane {

NORVANE_TABLE_SCHEMA(LotteryInfo, LotteryInfoTable, id, moneyType, name, singleCost, tenCost, singleLimit, tenLimit,
                     endTime, guaranteeTimes, reward, deseRule, descGain, descSingle, descTen)

}  // namespace Norvane
