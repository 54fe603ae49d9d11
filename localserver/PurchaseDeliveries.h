#pragma once
// What other modules of the local server do when a purchase of a Recharge row is delivered
// (the shop module calls them after it has handed out the row's items): a fund row marks the
// character's fund as bought, for example, and every purchase counts for the cumulative top-up.
// A module whose rows have limits of their own (the spring festival's packs) says whether a row
// may be ordered now. Kept in the server's state for the run:
//
//   call.state().Get<PurchaseDeliveries>().onDelivered[4101] = [](LocalServerCall& call) { ... };
//   call.state().Get<PurchaseDeliveries>().onEveryDelivery.push_back([](LocalServerCall& call, int row) { ... });
#include <functional>
#include <map>
#include <vector>

namespace Norvane {

class LocalServerCall;

struct PurchaseDeliveries {
    std::map<int, std::function<void(LocalServerCall&)>> onDelivered;
    std::vector<std::function<void(LocalServerCall&, int rechargeId)>> onEveryDelivery;
    std::map<int, std::function<bool(LocalServerCall&)>> canOrder;

    // Whether the module that owns the row lets it be ordered now (true for a row none owns).
    bool CanOrder(int rechargeId, LocalServerCall& call) const {
        const auto it = canOrder.find(rechargeId);
        return it == canOrder.end() || !it->second || it->second(call);
    }

    void Delivered(int rechargeId, LocalServerCall& call) const {
        const auto it = onDelivered.find(rechargeId);
        if (it != onDelivered.end() && it->second) it->second(call);
        for (const auto& every : onEveryDelivery)
            if (every) every(call, rechargeId);
    }
};

}  // namespace Norvane
