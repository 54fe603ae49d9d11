#pragma once
// Whether the screen on top is one under which the start-up object polls the feedback badge (the
// main screen, the login screen, the settings: each says so itself). Provided by the UI layer
// (RegisterUiServices).
#include "core/ports/Ports.h"

namespace Norvane {

class PanelOnTop {
public:
    static constexpr PortInfo port{"PanelOnTop", "ui", PortNeed::Required, {}};
    virtual ~PanelOnTop() = default;
    // True while a screen that shows the feedback badge is open and the topmost one.
    virtual bool FeedbackScreenOnTop() = 0;
};

}  // namespace Norvane
