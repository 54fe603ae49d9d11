/*
 * Makes the fair reachable: it links the panel classes, registers the two view types and provides
 * the OpenTempleFair entry, whose handler opens the hub.
 */
#include "festivals/temple/InstallTemple.h"

#include "festivals/temple/TempleConfirmPanel.h"
#include "festivals/temple/TempleHelpPanel.h"
#include "festivals/temple/TempleLampRewardDisplayPanel.h"
#include "festivals/temple/TempleLaternPanel.h"
#include "festivals/temple/TemplePanel.h"
#include "festivals/temple/TempleRiddleAnswerPanel.h"
#include "festivals/temple/TempleRiddlePanel.h"
#include "festivals/temple/TempleShopDetailPanel.h"
#include "festivals/temple/TempleShopPanel.h"
#include "festivals/temple/TempleSignTimeView.h"
#include "festivals/temple/TempleSignaturePanel.h"
#include "festivals/temple/TempleSimpleTipPanel.h"
#include "festivals/temple/TempleWishesView.h"
#include "festivals/temple/TempleWordView.h"
#include "navigation/OpenTempleFair.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"

namespace Norvane {

void InstallTemple() {
    // Each name linked here is a panel class; the panel's own source file carries the matching
    // NORVANE_REGISTER_PANEL, as TempleHelpPanel.cpp does.
    NORVANE_LINK_PANEL(TemplePanel);
    NORVANE_LINK_PANEL(TempleHelpPanel);
    NORVANE_LINK_PANEL(TempleSimpleTipPanel);
    NORVANE_LINK_PANEL(TempleRiddlePanel);
    NORVANE_LINK_PANEL(TempleRiddleAnswerPanel);
    NORVANE_LINK_PANEL(TempleLaternPanel);
    NORVANE_LINK_PANEL(TempleLampRewardDisplayPanel);
    NORVANE_LINK_PANEL(TempleConfirmPanel);
    NORVANE_LINK_PANEL(TempleShopPanel);
    NORVANE_LINK_PANEL(TempleShopDetailPanel);
    NORVANE_LINK_PANEL(TempleSignaturePanel);
    // TempleLaternPanel::InitUI registers TempleWishesView as well, so RegisterType has to bear
    // being called more than once.
    TempleWordView::RegisterType();
    TempleWishesView::RegisterType();
    // The handler ignores the entry's value and opens the hub without panel data.
    Ports::ProvideEntry<OpenTempleFair>("festivals",
                                        [](const OpenTempleFair&) { UIMgr::OpenPanel<TemplePanel>(UILevel::Level1); });
}

}  // namespace Norvane
