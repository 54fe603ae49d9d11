#include "story/eds/EDSDialogueModel.h"

#include "engine/Log.h"

namespace Norvane {

EDSDialogueModel& EDSDialogueModel::Instance() {
    static EDSDialogueModel instance;  // no state: nothing for a test world to reset
    return instance;
}

std::optional<DSData> EDSDialogueModel::GetDialogueData(int dlgId) const {
    const std::string path = "Data/EDS/" + std::to_string(dlgId);
    Engine::Log::Info("GetDialogueData {0}", path);
    return LoadDialogueScript(path);
}

}  // namespace Norvane
