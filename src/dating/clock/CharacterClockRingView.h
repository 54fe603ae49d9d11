#pragma once
// One ring row of the alarm screen and the ring list: the ring's name, the chosen mark and the
// badge of a new ring. A lover-only ring of a character who is not the player's lover is greyed
// and cannot be pressed.
//
// Parts below the row: button (Button), name (Text), selected, hint.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

#include <string>

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace Norvane {

struct ClockRing;

class CharacterClockRingView : public Engine::Component {
public:
    static constexpr const char* TypeName = "CharacterClockRingView";

    void Init(const ClockRing& ring, bool isLover, bool isSelected);
    void Bind();

    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Text> name;
    Engine::Ref<Engine::GameObject> selected;
    Engine::Ref<Engine::GameObject> hint;
    Engine::Color enableColor = Engine::Color::white();
    Engine::Color disableColor{0.6f, 0.6f, 0.6f, 1};
    std::string normalSprite = "Clock_btn_ring";
    std::string loverSprite = "Clock_btn_ring_lover";
    std::string loverDisableSprite = "Clock_btn_ring_lover_gray";
    int ringId = 0;

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    bool bound_ = false;
};

}  // namespace Norvane
