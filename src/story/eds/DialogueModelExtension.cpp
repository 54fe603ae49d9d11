/*
 * Loads phone-chat scripts by dialogue id, with the table check as a separate step before the
 * load.
 */
#include "story/eds/DialogueModelExtension.h"

#include "engine/Log.h"
#include "tables/DialogueModel.h"

namespace Norvane {

std::optional<DSData> DialogueModelExtension::GetDialogueData(int dlgId) {
    std::optional<DSData> script = LoadDialogueScript("Data/DS/" + std::to_string(dlgId));
    // A script refused by FindFault also ends here, so it is logged twice: with its fault, then
    // with its id.
    if (!script) Engine::Log::Error("Can not find id({0}) In DS File", dlgId);
    return script;
}

std::optional<DSData> DialogueModelExtension::GetDialogueDataByDlgId(int dlgId) {
    if (!DialogueModel::Instance().HasDialogue(dlgId)) return std::nullopt;
    return GetDialogueData(dlgId);
}

}  // namespace Norvane
