/*
 * Registers the rules pop-up and opens it by passing the text's id as panel data.
 */
#include "festivals/temple/TempleHelpPanel.h"

#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(TempleHelpPanel)

void TempleHelpPanel::Open(int docId) {
    auto data = std::make_shared<TempleHelpPanelData>();
    data->docId = docId;
    UIMgr::OpenPanel<TempleHelpPanel>(UILevel::Level2, data);
}

}  // namespace Norvane
