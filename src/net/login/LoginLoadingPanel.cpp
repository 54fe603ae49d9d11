/*
 * Registers the mask panel, which adds no behaviour to UIPanel.
 */
#include "net/login/LoginLoadingPanel.h"

#include "ui/panels/PanelRegistry.h"

namespace Norvane {
NORVANE_REGISTER_PANEL(LoginLoadingPanel)
}  // namespace Norvane
