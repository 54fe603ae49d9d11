#pragma once
// The mask the login state machine puts on the top layer while it connects and waits for the
// login reply. One per type: opening it again only shows the same mask.
#include "ui/panels/UIPanel.h"
#include "ui/panels/UIPanelData.h"

namespace Norvane {

class LoginLoadingPanelData : public UIPanelData {};

class LoginLoadingPanel : public UIPanel {
public:
    static constexpr const char* NAME = "LoginLoadingPanel";
};

}  // namespace Norvane
