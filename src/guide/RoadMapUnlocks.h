#pragma once
// The road-map family of the common service: the server's push of reached road-map nodes
// (PUpdateRoadMap, bound on CommonProxy's push table) and their announcement. A node is announced
// once a run (CommonProxy::roadMap); a node without an RPdiagram row or a hidden one (RP below 1
// and no target) is skipped and not remembered, so a later push judges it again. Announcing
// queues the unlock pop-up on the pop-up queue (PopWndManager::OpenNewFunc), which shows one at a
// time and leaves out the kinds that are never shown.
#include "net/RpcHandlers.h"

#include <vector>

namespace Norvane {

class CommonProxy;

class RoadMapUnlocks {
public:
    // Binds the push on the common service's push table (idempotent).
    static void Install();
    // The push handler: the ids of the push in order; no reply.
    static RecordPtr OnUpdateRoadMap(CommonProxy& proxy, const RecordPtr& push);
    // The same for a list of ids, in order.
    static void Announce(CommonProxy& proxy, const std::vector<int>& ids);
};

}  // namespace Norvane
