/*
 * Passes a share request on to the installed hook; the result tells only whether a hook took it,
 * not whether the share succeeded.
 */
#include "storymodes/dream/DreamShareHooks.h"

#include "engine/Log.h"

namespace Norvane {

bool DreamShareHooks::OpenSharePanel(int shareId, std::shared_ptr<Engine::Texture2D> texture, std::function<void()> success) {
    auto& hook = Instance().openSharePanel;
    if (!hook) {
        Engine::Log::Warn("DreamShareHooks: no share chooser installed");
        return false;
    }
    hook(shareId, std::move(texture), std::move(success));
    return true;
}

}  // namespace Norvane
