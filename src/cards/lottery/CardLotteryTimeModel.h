#pragma once
// The digging precision by digging time: rows in ascending `time` (seconds), `precision` in
// tenths of a percent.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct CardLotteryTime {
    int id = 0;
    int time = 0;
    int precision = 0;
};
using CardLotteryTimeTable = TableOf<CardLotteryTime>;
NORVANE_DECLARE_TABLE(CardLotteryTime);

class CardLotteryTimeModel : public TableModel<CardLotteryTimeModel, CardLotteryTime> {
public:
    const CardLotteryTime* GetCardLotteryTimeById(int id) const { return FindById(id); }
    // The precision of a digging time: below the first row's time the first row's; from one row's
    // time up to and including the next row's time the next row's; beyond the last row 0 (also
    // for an empty table).
    int GetPrecision(long long seconds) const;
};

}  // namespace Norvane
