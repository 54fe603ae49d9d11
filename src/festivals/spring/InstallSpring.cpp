#include "festivals/spring/InstallSpring.h"

#include "festivals/spring/SpringBeastPanel.h"
#include "festivals/spring/SpringHelpPanel.h"
#include "festivals/spring/SpringMainPanel.h"
#include "ui/panels/PanelRegistry.h"

namespace Norvane {

void InstallSpring() {
    NORVANE_LINK_PANEL(SpringMainPanel);
    NORVANE_LINK_PANEL(SpringHelpPanel);
    NORVANE_LINK_PANEL(SpringBeastPanel);
}

}  // namespace Norvane
