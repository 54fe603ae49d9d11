#pragma once
// The screens the bag and the reward screens lead to that belong to later features (the new
// card, the dream card, the draw result, the relationship points, the picture, the article
// reader). They are opened by their registered class name with the open data declared beside
// this file, which those features' panels take. A screen that is not in the build (no panel
// class registered under the name and no template) is not opened: one warning names it.
#include "ui/panels/UILevel.h"
#include "ui/panels/UIPanelData.h"

#include <string>

namespace Norvane {

class UIPanel;

class LaterScreens {
public:
    // The opened panel, or null when the screen is not in the build.
    static UIPanel* Open(const std::string& panelName, UILevel level, UIDataPtr data, bool fade);
    static bool Available(const std::string& panelName);
};

}  // namespace Norvane
