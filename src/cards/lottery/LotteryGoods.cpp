#include "cards/lottery/LotteryGoods.h"

#include "engine/Log.h"

#include <exception>

namespace Norvane {

int LotteryGoods::Price(int goodsId) {
    LotteryGoods& self = Instance();
    if (self.goodsPrice) {
        try {
            return self.goodsPrice(goodsId);
        } catch (const std::exception& e) {
            Engine::Log::Error("LotteryGoods: the price of goods {} failed: {}", goodsId, e.what());
            return 0;
        }
    }
    if (self.warned_.insert(goodsId).second)
        Engine::Log::Warn("LotteryGoods: no store prices yet; goods {} reads 0", goodsId);
    return 0;
}

}  // namespace Norvane
