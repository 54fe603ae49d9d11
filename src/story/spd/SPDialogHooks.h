#pragma once
// What the standing-picture dialogue player needs of the features above the story: the article
// reader, whose open reading goes on with the branch of an article dialogue's ending. The later
// feature fills its entry when it installs; an unset entry does nothing. Kept in a singleton, so
// every test world starts without it.
#include "core/util/Singleton.h"

#include <functional>

namespace Norvane {

class SPDialogHooks : public Singleton<SPDialogHooks> {
    NORVANE_SINGLETON(SPDialogHooks);

public:
    // DreamArticlePanel.ShowBranch(index) when the article reader is open.
    std::function<void(int index)> showArticleBranch;

    static void ShowArticleBranch(int index);

private:
    SPDialogHooks() = default;
};

}  // namespace Norvane
