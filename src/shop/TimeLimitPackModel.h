#pragma once
// The packs of the time-limited offers: each names the Recharge row that sells it, its text, the
// character whose title picture it shows and the struck reference price.
#include "ui/resources/TableModel.h"

namespace Norvane {

struct TimeLimitPack {
    int id = 0;
    std::string name;  // not shown
    int chrId = 0;     // chooses the title picture
    std::string desc;
    int price = 0;          // yuan, shown after "￥"
    int showPriceTYpe = 0;  // the struck price: 1 after "￥", 2 after the currency icon, else bare
    int showPrice = 0;
    int rechargeId = 0;
};
using TimeLimitPackTable = TableOf<TimeLimitPack>;
NORVANE_DECLARE_TABLE(TimeLimitPack);

class TimeLimitPackModel : public TableModel<TimeLimitPackModel, TimeLimitPack> {
public:
    const TimeLimitPack* GetTimeLimitPackById(int id) const { return FindById(id); }
};

}  // namespace Norvane
