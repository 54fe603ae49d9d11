/*
 * Registers the confirmation pop-up, whose behaviour is all inherited from ActivityConfirmPanel.
 */
#include "festivals/temple/TempleConfirmPanel.h"

#include "ui/panels/PanelRegistry.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(TempleConfirmPanel)

}  // namespace Norvane
