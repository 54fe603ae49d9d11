/*
 * Ties the event's panels into the program and provides the handler that opens the hub on Level1
 * for an OpenCollectMapHub request.
 */
#include "festivals/collectmap/InstallCollectMap.h"

#include "festivals/collectmap/ActivityBuyItemPanel.h"
#include "festivals/collectmap/CMFeedCatPanel.h"
#include "festivals/collectmap/CMRewardPanel.h"
#include "festivals/collectmap/CollectMapPanel.h"
#include "festivals/collectmap/CollectMapRewardPanel.h"
#include "festivals/collectmap/CollectMapShopPanel.h"
#include "festivals/collectmap/DrawMapHistoryPanel.h"
#include "festivals/common/ActivityConfirmPanel.h"
#include "events/OpenCollectMapHub.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"

namespace Norvane {

void InstallCollectMap() {
    // Each panel registers itself from its own source file, which a linker may drop from a static
    // library when nothing refers to it. A new panel of this event needs a line here too.
    NORVANE_LINK_PANEL(CollectMapPanel);
    Ports::ProvideEntry<OpenCollectMapHub>("festivals", [](const OpenCollectMapHub&) {
        UIMgr::OpenPanel<CollectMapPanel>(UILevel::Level1);
    });
    NORVANE_LINK_PANEL(CMFeedCatPanel);
    NORVANE_LINK_PANEL(CMRewardPanel);
    NORVANE_LINK_PANEL(CollectMapRewardPanel);
    NORVANE_LINK_PANEL(CollectMapShopPanel);
    NORVANE_LINK_PANEL(ActivityBuyItemPanel);
    NORVANE_LINK_PANEL(DrawMapHistoryPanel);
    NORVANE_LINK_PANEL(ActivityConfirmPanel);
}

}  // namespace Norvane
