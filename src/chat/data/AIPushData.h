#pragma once
// Records of the dialogue editor's project files (never created or read by the game): the state
// of a pushed dialogue and the list of them. JSON as BriefDlgData.
#include <vector>

namespace Norvane {

struct AIPushData {
    int dlgId = 0;
    int state = 0;
};

struct AIPushDataList {
    std::vector<AIPushData> aiPushDataList;
};

}  // namespace Norvane
