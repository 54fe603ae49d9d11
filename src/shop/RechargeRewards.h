#pragma once
// How the shop's screens read a product's Reward row: its item list as an id -> count map in
// the order of the text (unreadable pairs skipped), and the diamonds (item 1) it gives.
#include "core/util/IdDict.h"

#include <memory>
#include <vector>

namespace SprotoType {
class ItemData;
}

namespace Norvane {

class RechargeRewards {
public:
    static constexpr int kDiamond = 1;

    // The row's pairs; none when the row is missing.
    static IdDict Pairs(int rewardId);
    // The count of item 1 in the row, 0 when it names none.
    static int DiamondsOf(int rewardId);
    // One item record per pair, in order.
    static std::vector<std::shared_ptr<SprotoType::ItemData>> Items(const IdDict& pairs);
};

}  // namespace Norvane
