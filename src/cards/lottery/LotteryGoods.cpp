/*
 * Asks the GoodsPrices port for a price and keeps a std::exception thrown by it from reaching the
 * caller.
 */
#include "cards/lottery/LotteryGoods.h"

#include "engine/Log.h"

#include <exception>

namespace Norvane {

// Callers can't tell a price of 0 from a failed ask.
int LotteryGoods::Price(int goodsId) {
    const GoodsPrices* prices = Ports::Get<GoodsPrices>();
    if (!prices) return 0;
    try {
        return prices->PriceNow(goodsId);
    } catch (const std::exception& e) {
        Engine::Log::Error("LotteryGoods: the price of goods {} failed: {}", goodsId, e.what());
        return 0;
    }
}

}  // namespace Norvane
