#pragma once
// The classic draw's pools: one row per pool, with the price of a single and a ten-draw, the
// labels, the rules text and, for pool 3, when it closes. The limits, the guarantee and the
// reward are the server's business.
#include "ui/resources/TableModel.h"

#include <string>

namespace Norvane {

struct LotteryInfo {
    int id = 0;
    int moneyType = 0;  // 1 diamonds, 2 gold
    std::string name;
    int singleCost = 0;
    int tenCost = 0;
    int singleLimit = 0;
    int tenLimit = 0;
    std::string endTime;  // "yyyy-MM-dd HH:mm:ss", the device's local time (pool 3 only)
    int guaranteeTimes = 0;
    int reward = 0;
    std::string deseRule;
    std::string descGain;
    std::string descSingle;
    std::string descTen;
};
using LotteryInfoTable = TableOf<LotteryInfo>;
NORVANE_DECLARE_TABLE(LotteryInfo);

class LotteryInfoModel : public TableModel<LotteryInfoModel, LotteryInfo> {
public:
    const LotteryInfo* GetLotteryInfoById(int id) const { return FindById(id); }
};

}  // namespace Norvane
