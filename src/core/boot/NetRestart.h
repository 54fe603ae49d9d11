#pragma once
// What a restart (GamePlayManager::Reload) asks of the connection layer: first the cipher reset
// and the wait screen's closing, later (after the platform objects and the timers are gone) the
// disconnection.
#include "core/ports/Ports.h"

namespace Norvane {

class NetRestart {
public:
    static constexpr PortInfo port{"NetRestart", "net", PortNeed::Required, {}};
    virtual ~NetRestart() = default;
    // The message cipher stops using its cached session cipher.
    virtual void ResetCipher() = 0;
    // Closes the network wait screen, without fade.
    virtual void CloseWaitScreen() = 0;
    // Closes the connection.
    virtual void Disconnect() = 0;
};

}  // namespace Norvane
