#pragma once
// A card of a stored alarm that a screen template may carry: the ring's name and the time as
// "07 : 05" (blanks around the colon).
//
// Parts below the card: sound (Text), time (Text).
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Norvane {

class ClockSetting;

class ClockCardView : public Engine::Component {
public:
    static constexpr const char* TypeName = "ClockCardView";

    Engine::Ref<Engine::Text> sound;
    Engine::Ref<Engine::Text> time;

    // A ring that no row names shows no name.
    void Init(const ClockSetting& setting);
    void Bind();

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    bool bound_ = false;
};

}  // namespace Norvane
