#pragma once
// What other modules of the local server do when a purchase of a Recharge row is delivered
// (the shop module calls them after it has handed out the row's items): a fund row marks the
// character's fund as bought, for example. Kept in the server's state for the run:
//
//   call.state().Get<PurchaseDeliveries>().onDelivered[4101] = [](LocalServerCall& call) { ... };
#include <functional>
#include <map>

namespace Norvane {

class LocalServerCall;

struct PurchaseDeliveries {
    std::map<int, std::function<void(LocalServerCall&)>> onDelivered;

    void Delivered(int rechargeId, LocalServerCall& call) const {
        const auto it = onDelivered.find(rechargeId);
        if (it != onDelivered.end() && it->second) it->second(call);
    }
};

}  // namespace Norvane
