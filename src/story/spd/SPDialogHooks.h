#pragma once
// What the standing-picture dialogue player needs of the features above the story: the article
// reader, whose open reading goes on with the branch of an article dialogue's ending, and the
// chats' emoji table, whose pictures the phone's photo bubbles show. The later
// feature fills its entry when it installs; an unset entry does nothing. Kept in a singleton, so
// every test world starts without it.
#include "core/util/Singleton.h"

#include <functional>
#include <optional>
#include <string>

namespace Norvane {

class SPDialogHooks : public Singleton<SPDialogHooks> {
    NORVANE_SINGLETON(SPDialogHooks);

public:
    // DreamArticlePanel.ShowBranch(index) when the article reader is open.
    std::function<void(int index)> showArticleBranch;

    // The resource of the Emoji row `id` (none: no such row).
    std::function<std::optional<std::string>(int id)> emojiResource;

    static void ShowArticleBranch(int index);
    static std::optional<std::string> EmojiResource(int id);

private:
    SPDialogHooks() = default;
};

}  // namespace Norvane
