/*
 * Checks that a name can be opened before UIMgr gets it: a registered class or a template under
 * Blueprints/UI is enough. Callers must expect null otherwise.
 */
#include "battle/screens/OpenPanelByName.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/panels/UIMgr.h"

namespace Norvane {

UIPanel* OpenPanelByName(const std::string& name, UILevel level, UIDataPtr data, bool fade, bool blur) {
    if (!PanelRegistry::Has(name) && !Engine::Resources::HasTemplate("Blueprints/UI/" + name)) {
        Engine::Log::Warn("card battle: the screen {} is not available", name);
        return nullptr;
    }
    return UIMgr::OpenPanel(name, level, std::move(data), {}, fade, blur);
}

}  // namespace Norvane
