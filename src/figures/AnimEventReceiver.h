#pragma once
// Beside an animator: follows the animation events posted on the bus (OnAnimEventTrigger). A text
// sets the animator trigger of that name; an integer sets "Status" to it and "ForceChange" to
// true; anything else is ignored.
#include "core/events/EventSubscriptions.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Engine {
class Animator;
}

namespace Norvane {

class AnimEventReceiver : public Engine::Component {
public:
    static constexpr const char* kTypeName = "AnimEventReceiver";
    static void RegisterType();

    Engine::Ref<Engine::Animator> animator;

    void OnAnimEventTrigger(const EventArgs& args);

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsFrameUpdates() const override { return false; }

private:
    EventSubscriptions subscriptions_;
};

}  // namespace Norvane
