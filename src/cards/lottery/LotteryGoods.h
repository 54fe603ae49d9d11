#pragma once
// What the lottery and the classic draw read of the store: the current price of a goods row.
// The store fills `goodsPrice` when it installs; until then every price reads 0 (one warning per
// goods id). Kept in a singleton, so every test world starts without it. Main thread only.
#include "core/util/Singleton.h"

#include <functional>
#include <set>

namespace Norvane {

class LotteryGoods : public Singleton<LotteryGoods> {
    NORVANE_SINGLETON(LotteryGoods);

public:
    // The `priceNow` of the first goods row with that id.
    std::function<int(int goodsId)> goodsPrice;

    // The price asked safely: 0 when the store has not filled the entry or it fails.
    static int Price(int goodsId);

private:
    LotteryGoods() = default;
    std::set<int> warned_;
};

}  // namespace Norvane
