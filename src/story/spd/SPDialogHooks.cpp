/*
 * Forwards static calls to whichever hook is set; without one, the emoji lookup answers nullopt.
 */
#include "story/spd/SPDialogHooks.h"

namespace Norvane {

void SPDialogHooks::ShowArticleBranch(int index) {
    if (auto& hook = Instance().showArticleBranch) hook(index);
}

std::optional<std::string> SPDialogHooks::EmojiResource(int id) {
    if (auto& hook = Instance().emojiResource) return hook(id);
    return std::nullopt;
}

}  // namespace Norvane
