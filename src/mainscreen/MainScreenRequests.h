#pragma once
// The main screen's family of the shared CommonProxy: the request for the main story's waiting
// dialogue.
#include "net/RpcHandlers.h"

namespace Norvane {

class MainScreenRequests {
public:
    // Sends PGetMainSpId; the handler gets the reply whatever its result.
    static void RequestGetMainSpId(RpcRspHandler handler);
};

}  // namespace Norvane
