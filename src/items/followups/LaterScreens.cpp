/*
 * Opens a panel by class name after checking that the name has a registered class or a UI
 * template, so that an unknown name ends in a warning and null.
 */
#include "items/followups/LaterScreens.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"

namespace Norvane {

bool LaterScreens::Available(const std::string& panelName) {
    // Either one is enough.
    return PanelRegistry::Has(panelName) || Engine::Resources::HasTemplate("Blueprints/UI/" + panelName);
}

UIPanel* LaterScreens::Open(const std::string& panelName, UILevel level, UIDataPtr data, bool fade) {
    if (!Available(panelName)) {
        Engine::Log::Warn("{} is not in this build; it is not opened", panelName);
        return nullptr;
    }
    return UIMgr::OpenPanel(panelName, level, std::move(data), {}, fade, false);
}

}  // namespace Norvane
