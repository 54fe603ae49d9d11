#pragma once
// The store's goods prices as the lottery and the classic draw ask them (the port GoodsPrices).
#include "cards/lottery/GoodsPrices.h"

namespace Norvane {

class LotteryGoods {
public:
    // The price asked safely: 0 while no store provides its prices (logged once) or when the ask fails.
    static int Price(int goodsId);
};

}  // namespace Norvane
