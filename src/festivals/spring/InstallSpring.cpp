#include "festivals/spring/InstallSpring.h"

#include "festivals/spring/SpringBeastPanel.h"
#include "festivals/spring/SpringHelpPanel.h"
#include "festivals/spring/SpringMainPanel.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/FeatureEntry.h"

namespace Norvane {

void InstallSpring() {
    NORVANE_LINK_PANEL(SpringMainPanel);
    NORVANE_LINK_PANEL(SpringHelpPanel);
    NORVANE_LINK_PANEL(SpringBeastPanel);
    // The jump hub and the main screen open the hub through its entry.
    FeatureEntry::services().openers["SpringMainPanel"] = [](const EntryArgs&) {
        UIMgr::OpenPanel<SpringMainPanel>(UILevel::Level1, std::make_shared<SpringMainPanelData>());
    };
}

}  // namespace Norvane
