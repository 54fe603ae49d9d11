#pragma once
// Whether a Recharge row may be ordered now, asked by the shop module before it takes an order:
// a module whose rows have limits of their own (the spring festival's packs) answers for them,
// and a row no module answers for may always be ordered. A question has one answer from the
// row's one owner, so this is not a report (Reports.h) that every listener hears. Kept in the
// server's state for the run:
//
//   setup.state().Get<PurchaseLimits>().Limit(17101, [](LocalServerCall& call) { return ...; });
//   if (!call.state().Get<PurchaseLimits>().CanOrder(call, rechargeId)) ...
#include <functional>
#include <map>
#include <utility>

namespace Norvane {

class LocalServerCall;

class PurchaseLimits {
public:
    using Rule = std::function<bool(LocalServerCall& call)>;

    // The row's owner answers for it (a later rule replaces an earlier one).
    void Limit(int rechargeId, Rule rule) { rules_[rechargeId] = std::move(rule); }

    bool CanOrder(LocalServerCall& call, int rechargeId) const {
        const auto it = rules_.find(rechargeId);
        return it == rules_.end() || !it->second || it->second(call);
    }

private:
    std::map<int, Rule> rules_;
};

}  // namespace Norvane
