#pragma once
// A slider (0..1) used as an on/off switch: below 1 shows the on face (handle onSprite, onText
// white, offText grey), otherwise the off face. It swaps by itself on every value change.
#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>

namespace Engine {
class Image;
class Slider;
class Text;
}  // namespace Engine

namespace Norvane {

class SliderButton : public Engine::Component {
public:
    std::string onSprite;
    std::string offSprite;
    Engine::Ref<Engine::Image> handle;
    Engine::Ref<Engine::Text> onText;
    Engine::Ref<Engine::Text> offText;
    Engine::Ref<Engine::Slider> sliderBtn;

    void Swap(float value);
    // Takes the slider on the object when none was set, and listens to it.
    void Bind(Engine::Slider* slider);

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
