#pragma once
// The phone-chat scripts of the dialogue table ("Data/DS/" + dlgId): the two script accessors of
// DialogueModel. They live here, beside the script type, because the table layer sits below the
// story layer and cannot name DSData.
#include "story/eds/DSData.h"

#include <optional>

namespace Norvane {

class DialogueModelExtension {
public:
    // The chat script of a dialogue id; none, logged "Can not find id({0}) In DS File", when no
    // script loads.
    static std::optional<DSData> GetDialogueData(int dlgId);
    // GetDialogueData when the dialogue table has a row of that dialogue id; otherwise none, quietly.
    static std::optional<DSData> GetDialogueDataByDlgId(int dlgId);
};

}  // namespace Norvane
