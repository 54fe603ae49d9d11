#include "rooms/BlockPanel.h"

#include "ui/panels/PanelRegistry.h"

namespace Norvane {

void BlockPanel::InitUI(const UIDataPtr& data) { mData = UIData::As<BlockPanelData>(data); }

NORVANE_REGISTER_PANEL(BlockPanel)

}  // namespace Norvane
