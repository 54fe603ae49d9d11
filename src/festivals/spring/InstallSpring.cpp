/*
 * Names each screen of the festival so that it stays in the program, and provides the entry
 * through which other features open the main screen without including it.
 */
#include "festivals/spring/InstallSpring.h"

#include "festivals/spring/SpringBeastPanel.h"
#include "festivals/spring/SpringCrackerPanel.h"
#include "festivals/spring/SpringHelpPanel.h"
#include "festivals/spring/SpringMainPanel.h"
#include "festivals/spring/SpringPackagePanel.h"
#include "festivals/spring/SpringRechargeDetailPanel.h"
#include "festivals/spring/SpringShopDetailPanel.h"
#include "festivals/spring/SpringShopPanel.h"
#include "festivals/spring/SpringTaskDetailPanel.h"
#include "festivals/spring/SpringTaskPanel.h"
#include "ui/widgets/OpenSpringFestival.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"

namespace Norvane {

void InstallSpring() {
    // A panel registers itself from its own source file, which a linker may leave out of a static
    // library when nothing refers to it. A new screen of the festival needs its line here.
    NORVANE_LINK_PANEL(SpringMainPanel);
    NORVANE_LINK_PANEL(SpringHelpPanel);
    NORVANE_LINK_PANEL(SpringBeastPanel);
    NORVANE_LINK_PANEL(SpringCrackerPanel);
    NORVANE_LINK_PANEL(SpringPackagePanel);
    NORVANE_LINK_PANEL(SpringRechargeDetailPanel);
    NORVANE_LINK_PANEL(SpringShopPanel);
    NORVANE_LINK_PANEL(SpringShopDetailPanel);
    NORVANE_LINK_PANEL(SpringTaskPanel);
    NORVANE_LINK_PANEL(SpringTaskDetailPanel);
    // The jump hub and the main screen open the hub through its entry.
    Ports::ProvideEntry<OpenSpringFestival>("festivals", [](const OpenSpringFestival&) {
        // Each opening gets fresh default data.
        UIMgr::OpenPanel<SpringMainPanel>(UILevel::Level1, std::make_shared<SpringMainPanelData>());
    });
}

}  // namespace Norvane
