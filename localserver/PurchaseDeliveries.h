#pragma once
// What other modules of the local server do when a purchase of a Recharge row is delivered (the
// shop module reports it after it has handed out the row's items): a fund row marks the
// character's fund as bought, for example, and every purchase counts for the cumulative top-up.
// The listeners of the row hear it first, then those of every delivery. Kept in the server's state
// for the run:
//
//   setup.state().Get<PurchaseDeliveries>().ofRow[4101].Listen([](LocalServerCall& call) { ... });
//   setup.state().Get<PurchaseDeliveries>().every.Listen([](LocalServerCall& call, int row) { ... });
//   call.state().Get<PurchaseDeliveries>().Report(call, rechargeId);
//
// Whether a row may be ordered at all is asked of PurchaseLimits.h before the order.
#include "localserver/Reports.h"

#include <map>

namespace Norvane {

struct PurchaseDeliveries {
    std::map<int, Reports<>> ofRow;  // by Recharge row
    Reports<int> every;              // with the Recharge row delivered

    void Report(LocalServerCall& call, int rechargeId) const {
        if (const auto it = ofRow.find(rechargeId); it != ofRow.end()) it->second.Report(call);
        every.Report(call, rechargeId);
    }
};

}  // namespace Norvane
