#pragma once
// A jump button of a screen or scene template: its label shows the jump row's tip, and a tap opens
// the jump hub at the row (then runs the owner's callback).
#include "engine/Component.h"
#include "engine/Ref.h"

#include <functional>

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Norvane {

class JumpHelp : public Engine::Component {
public:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Text> btnlbl;
    int jumpId = 0;
    std::function<void()> _callback;

    void SetData(int id, std::function<void()> callback);
    void OnClick();
    // Binds the button (done when created; again after setting it).
    void Bind();

    void VisitProperties(Engine::PropertyVisitor& visitor) override;
    // Registers the type under its name, so templates that name it make it.
    static void RegisterType();

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
