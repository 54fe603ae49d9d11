#pragma once
// What the dream-card share picture needs of the sharing feature above the story modes: opening
// the picture-sharing chooser with a share id, the picture and a callback for a successful share.
// The sharing feature fills the entry when it installs; unset, nothing opens (logged) and the
// share picture stays open. Kept in a singleton, so every test world starts without it.
#include "core/util/Singleton.h"

#include <functional>
#include <memory>

namespace Engine {
class Texture2D;
}

namespace Norvane {

class DreamShareHooks : public Singleton<DreamShareHooks> {
    NORVANE_SINGLETON(DreamShareHooks);

public:
    // Opens SharePanel on Level3 without blur; `success` runs once a share went out.
    std::function<void(int shareId, std::shared_ptr<Engine::Texture2D> texture, std::function<void()> success)>
        openSharePanel;

    // False (logged) when the sharing feature has not installed the chooser.
    static bool OpenSharePanel(int shareId, std::shared_ptr<Engine::Texture2D> texture, std::function<void()> success);

private:
    DreamShareHooks() = default;
};

}  // namespace Norvane
