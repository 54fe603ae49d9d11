#pragma once
// The guide's default step action, which UIPanel::HandleGuideAction runs unless a screen
// overrides it (frame the target, wait for its tap, then go on). Provided by the guide feature.
#include "core/ports/Ports.h"

#include <any>
#include <functional>

namespace Engine {
class GameObject;
}

namespace Norvane {

class GuideDefaultAction {
public:
    static constexpr PortInfo port{"GuideDefaultAction", "guide", PortNeed::Required, {}};
    virtual ~GuideDefaultAction() = default;
    // Runs the step `action` (the guide's step record, as the screens' guide hooks pass it) on
    // target, then callback.
    virtual void Run(const std::any& action, Engine::GameObject* target, std::function<void()> callback) = 0;
};

}  // namespace Norvane
