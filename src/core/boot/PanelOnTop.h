#pragma once
// Whether a screen is open and on top, as the start-up object asks it (the feedback badge is
// polled only under "MainPanel", "LoginPanel", "SystemPanel"). Provided by the UI layer
// (RegisterUiServices).
#include "core/ports/Ports.h"

#include <string_view>

namespace Norvane {

class PanelOnTop {
public:
    static constexpr PortInfo port{"PanelOnTop", "ui", PortNeed::Required, {}};
    virtual ~PanelOnTop() = default;
    // True while the screen of that short class name is open and the topmost one.
    virtual bool IsOnTop(std::string_view panelName) = 0;
};

}  // namespace Norvane
