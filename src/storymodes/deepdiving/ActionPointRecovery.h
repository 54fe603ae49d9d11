#pragma once
// The action-point refill of a deep diving reading, a request of the shared CommonProxy:
//
//   ActionPointRecovery::RequestRecoverActionPoints(ActionPointRecovery::kByGold, handler);
//
// The server takes the price and sends the changed gold in a profile push; the handler gets the
// reply record as it comes. Nothing is sent without a registered CommonProxy. Main thread only.
#include "net/RpcHandlers.h"

namespace Norvane {

class ActionPointRecovery {
public:
    // clean_type of PRecoverActionPoints: what pays for the refill.
    static constexpr int kByGold = 1;

    static void RequestRecoverActionPoints(int clean_type, RpcRspHandler handler);
};

}  // namespace Norvane
