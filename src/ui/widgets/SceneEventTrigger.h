#pragma once
// A button of a scene template that posts an event (its `eventTrigger` key) when tapped.
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Norvane {

class SceneEventTrigger : public Engine::Component {
public:
    int eventTrigger = 0;
    Engine::Ref<Engine::Button> button;

    void OnButtonClick();
    void Bind();

    void VisitProperties(Engine::PropertyVisitor& visitor) override;
    // Registers the type under its name, so templates that name it make it.
    static void RegisterType();

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
