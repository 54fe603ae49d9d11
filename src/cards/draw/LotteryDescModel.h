#pragma once
// The classic draw's published rates: per pool and list (descType 1 the first list, 2 the
// second) one row per player level band; `desc` holds the rows "key:value" joined by ','.
#include "ui/resources/TableModel.h"

#include <string>
#include <vector>

namespace Norvane {

struct LotteryDesc {
    int id = 0;
    int level = 0;
    int lotteryType = 0;
    int descType = 0;
    std::string desc;
};
using LotteryDescTable = TableOf<LotteryDesc>;
NORVANE_DECLARE_TABLE(LotteryDesc);

class LotteryDescModel : public TableModel<LotteryDescModel, LotteryDesc> {
public:
    const LotteryDesc* GetLotteryDescById(int id) const { return FindById(id); }
    // The rows of the pool and list, in file order.
    std::vector<const LotteryDesc*> GetLotteryDescsByType(int lotteryType, int descType) const;
    // The row of the highest level strictly below the player's (a later row wins a tie); the
    // first row when none lies below; none when the pool and list have no row.
    const LotteryDesc* GetLotteryDesc(int level, int lotteryType, int descType) const;
};

}  // namespace Norvane
