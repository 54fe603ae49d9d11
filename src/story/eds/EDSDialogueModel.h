#pragma once
// The loader of dream-scene scripts: "Data/EDS/" + the scene's edsID. Nothing is cached; every
// call reads the file again.
#include "story/eds/DSData.h"

#include <optional>

namespace Norvane {

class EDSDialogueModel {
public:
    static EDSDialogueModel& Instance();

    // The script of the dream scene dlgId (logged "GetDialogueData <path>"); none when nothing
    // loads or the script cannot be walked.
    std::optional<DSData> GetDialogueData(int dlgId) const;

private:
    EDSDialogueModel() = default;
};

}  // namespace Norvane
