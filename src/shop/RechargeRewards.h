#pragma once
// How the shop's screens read a product's Reward row: its item list as an id -> count map in
// the order of the text (unreadable pairs skipped), and the diamonds (item 1) it gives.
#include "core/util/IdDict.h"

#include <functional>
#include <memory>
#include <vector>

namespace SprotoType {
class ItemData;
}
namespace sproto {
class Record;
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

    // The reply of a direct recharge (PRecharge, which the game does not send: purchases go
    // through the purchase pipeline): result 0 queues the reward box ("shop_buy",
    // "congratulations_get") with the items, `dismissed` running when it is closed; any other
    // result shows its error text as a toast.
    static void ShowRechargeReply(const std::shared_ptr<sproto::Record>& reply, std::function<void()> dismissed = {});
    static constexpr int kDocShopBuy = 204;
    static constexpr int kDocCongratulations = 172;
};

}  // namespace Norvane
