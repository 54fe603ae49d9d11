#include "story/spd/SPDialogHooks.h"

namespace Norvane {

void SPDialogHooks::ShowArticleBranch(int index) {
    if (auto& hook = Instance().showArticleBranch) hook(index);
}

}  // namespace Norvane
