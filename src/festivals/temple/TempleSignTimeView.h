#pragma once
// One draw slot of the fortune sticks: the slot's background, the draw number, the stick drawn
// at that draw, and the dialogue mark (a replay button once the draw is made, a dimmed mark
// before).
//
// Parts below the view: bg (image), time (text), sign (image), sign_event (button),
// sign_event_disable (image).
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Norvane {

class TempleSignTimeView : public Engine::Component {
public:
    static constexpr const char* NAME = "TempleSignTimeView";

    Engine::Ref<Engine::Image> bg;
    Engine::Ref<Engine::Text> time;
    Engine::Ref<Engine::Image> sign;
    Engine::Ref<Engine::Button> sign_event;
    Engine::Ref<Engine::Image> sign_event_disable;

    // Registers the type (slots are copied from their template).
    static void RegisterType();
    // Finds (or makes) the parts.
    void Bind();
};

}  // namespace Norvane
