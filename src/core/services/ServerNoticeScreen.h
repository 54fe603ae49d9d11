#pragma once
// The server notices' screen, which a notice push opens unless it is open already.
#include "core/ports/Ports.h"

namespace Norvane {

class ServerNoticeScreen {
public:
    static constexpr PortInfo port{"ServerNoticeScreen", "account", PortNeed::Required, {}};
    virtual ~ServerNoticeScreen() = default;
    // Whether the notice screen is open.
    virtual bool IsOpen() = 0;
    // Opens it on the AlwayTop layer, without data or fade.
    virtual void Open() = 0;
};

}  // namespace Norvane
