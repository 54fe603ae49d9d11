#include "dating/DatingFeature.h"

#include "dating/CommonDateEvents.h"
#include "dating/date/SweetDatePanel.h"

#include "ui/panels/PanelRegistry.h"

namespace Norvane {

void DatingFeature::Install() {
    CommonDateEvents::Install();
    NORVANE_LINK_PANEL(SweetDatePanel);
}

}  // namespace Norvane
