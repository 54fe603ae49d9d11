#pragma once
// The connection's error-code check (NetCore::HandleErrorCode), which CommonProxy hands the
// server's kick to: the error box, and for codes flagged for it a restart once the box is
// closed. Provided by the connection layer (NetLayer::Install).
#include "core/ports/Ports.h"

#include <string>

namespace Norvane {

class ServerErrorCheck {
public:
    static constexpr PortInfo port{"ServerErrorCheck", "net", PortNeed::Required, {}};
    virtual ~ServerErrorCheck() = default;
    // Shows what the error code `result` means (its row's text, else errMsg) and restarts the
    // game after the box for a code flagged for reload; during the login it records the login
    // error instead.
    virtual void Handle(int result, const std::string& errMsg) = 0;
};

}  // namespace Norvane
