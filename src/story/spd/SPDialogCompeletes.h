#pragma once
// The local save of the completed standing-picture dialogues (save type SPDialogue):
// {"CompleteList":[12,15]}.
#include <vector>

namespace Norvane::ArticleDialog {

struct SPDialogCompeletes {
    std::vector<int> CompleteList;
};

}  // namespace Norvane::ArticleDialog
