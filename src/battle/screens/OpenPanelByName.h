#pragma once
// Opens a screen of the card battle that is reached by name (the healing space and its
// settlement, which come with the healing space): the panel, or null with a warning when no
// panel class and no template of that name exist in this build.
#include "ui/panels/UILevel.h"
#include "ui/panels/UIPanelData.h"

#include <string>

namespace Norvane {

class UIPanel;

UIPanel* OpenPanelByName(const std::string& name, UILevel level, UIDataPtr data, bool fade, bool blur);

}  // namespace Norvane
