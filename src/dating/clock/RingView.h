#pragma once
// A ring row that a screen template may carry: its name, lover mark, badge and button, with no
// behaviour of its own.
//
// Parts below the row: name (Text), lover, hint, button (Button).
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace Norvane {

class RingView : public Engine::Component {
public:
    static constexpr const char* TypeName = "RingView";

    Engine::Ref<Engine::Text> name;
    Engine::Ref<Engine::GameObject> lover;
    Engine::Ref<Engine::GameObject> hint;
    Engine::Ref<Engine::Button> button;

protected:
    void Awake() override;
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
