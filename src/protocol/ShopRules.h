#pragma once
// Rules of the shop, pack and top-up records beyond whole replacement.

#include <cstdint>
#include <functional>
#include <memory>

#include "sproto/Types.h"

namespace SprotoType {
class ShopData;
class GoodsData;
class TimeLimitPackData;
class TopUpGiftBagData;
class TopUpDiamondShopData;
class TopUpLimitBagData;
class TopUpActivityData;
}

namespace Norvane {

struct ShopRules {
    // Each pushed offer goes to the page that `typeMainOf(goods id)` names (1 recommend,
    // 2 fashion, 3 catshop, 4 random, 5 dust), replacing the offer with the same idx or appended;
    // any other typeMain drops it. Nothing without a stored shop. Returns the offers placed.
    static int PushGoods(SprotoType::ShopData* shop, const sproto::RecordList<SprotoType::GoodsData>& goods,
                         const std::function<int(int goodsId)>& typeMainOf);

    // No pack offer: nothing stored, state < 0 or no pack_data.
    static bool NoPackOffer(const SprotoType::TimeLimitPackData* pack);

    // With a list stored, every stored bag with the pushed id takes only left_times (a diamond
    // offer: only state); an unknown id is appended. Without a list nothing changes.
    static void PushGiftBag(const sproto::RecordList<SprotoType::TopUpGiftBagData>& list,
                            const std::shared_ptr<SprotoType::TopUpGiftBagData>& pushed);
    static void PushDiamondShop(const sproto::RecordList<SprotoType::TopUpDiamondShopData>& list,
                                const std::shared_ptr<SprotoType::TopUpDiamondShopData>& pushed);
    // Every stored bag with the pushed id is replaced by the pushed record; an id not stored is
    // dropped, never appended.
    static void PushLimitBag(const sproto::RecordList<SprotoType::TopUpLimitBagData>& list,
                             const std::shared_ptr<SprotoType::TopUpLimitBagData>& pushed);

    // Sold out when the row has a total limit and total_left_times < 1, or a daily limit
    // (extraData > 0) and left_times < 1.
    static bool EventPackSoldOut(const SprotoType::TopUpActivityData& pack, int totalLimit, int extraData);
};

} // namespace Norvane
