#pragma once
// The connection's message box and the two pictures of the network-wait panel (the input mask
// and the dark mask over it). The connection layer provides them with the UI layer's message box
// and wait-mask panel (NetLayer::Install); tests of the connection stand in for them.
#include "core/ports/Ports.h"

#include <functional>
#include <string>

namespace Norvane {

class NetDialogs {
public:
    static constexpr PortInfo port{"NetDialogs", "net", PortNeed::Required, {}};
    virtual ~NetDialogs() = default;
    // Shows a box; onClose runs once when the player closes it. An empty title is a box without one.
    virtual void ShowMessageBox(const std::string& title, const std::string& text, std::function<void()> onClose) = 0;
    virtual void SetMask(bool shown) = 0;
    virtual void SetBgMask(bool shown) = 0;
};

}  // namespace Norvane
