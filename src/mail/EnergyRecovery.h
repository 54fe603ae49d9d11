#pragma once
// The energy refill, a request of the shared CommonProxy's player family:
//
//   EnergyRecovery::RequestRecoverHp(EnergyRecovery::kByDiamonds, handler);
//
// The server applies the refill and sends the changed record in a profile push; the handler gets
// the reply record as it comes. The call without a service argument uses the registered
// CommonProxy (nothing is sent without one). Main thread only.
#include "net/RpcHandlers.h"

namespace Norvane {

class CommonProxy;

class EnergyRecovery {
public:
    // recover_type of PRecoverHp.
    static constexpr int kByDiamonds = 1;
    static constexpr int kByItem = 2;

    static void RequestRecoverHp(CommonProxy& proxy, int type, RpcRspHandler handler);
    static void RequestRecoverHp(int type, RpcRspHandler handler);
};

}  // namespace Norvane
