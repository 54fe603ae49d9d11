#pragma once
// The guide's default step action, which UIPanel::HandleGuideAction runs unless a screen
// overrides it (frame the target, wait for its tap, then go on). Provided by the guide feature.
#include "core/ports/Ports.h"

#include <functional>

namespace Engine {
class GameObject;
}

namespace Norvane {

struct GuideAction;

class GuideDefaultAction {
public:
    static constexpr PortInfo port{"GuideDefaultAction", "guide", PortNeed::Required, {}};
    virtual ~GuideDefaultAction() = default;
    // Runs the step `step` (as the screens' guide hooks are handed it; null: none) on target,
    // then callback.
    virtual void Run(const GuideAction* step, Engine::GameObject* target, std::function<void()> callback) = 0;
};

}  // namespace Norvane
