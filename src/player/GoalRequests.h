#pragma once
// The goal board's family of the shared CommonProxy: claiming the level-up reward.
#include "net/RpcHandlers.h"

#include <memory>
#include <vector>

namespace SprotoType {
class EDSReqData;
}

namespace Norvane {

class GoalRequests {
public:
    // Sends PGetLevelUpReward with `data` (not silent); the handler gets the reply whatever its
    // result.
    static void RequestGetLevelUpReward(std::vector<std::shared_ptr<SprotoType::EDSReqData>> data, RpcRspHandler handler);
};

}  // namespace Norvane
