/*
 * Shows a slider as a two-faced switch by hooking Swap to its value changes, either in Awake or
 * through Bind. Hooking does not call Swap, so the look stays as it was until the first change.
 */
#include "ui/widgets/SliderButton.h"

#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Norvane {

void SliderButton::Awake() {
    if (!sliderBtn) sliderBtn = GetComponent<Engine::Slider>();
    if (Engine::Slider* s = sliderBtn.Get()) s->onValueChanged.SetKeyedListener(this, [this](float v) { Swap(v); });
}

void SliderButton::Bind(Engine::Slider* slider) {
    // The old slider is released before the reference is replaced; otherwise it would go on
    // driving this switch's look.
    if (Engine::Slider* old = sliderBtn.Get()) old->onValueChanged.RemoveListeners(this);
    sliderBtn = slider;
    if (slider) slider->onValueChanged.SetKeyedListener(this, [this](float v) { Swap(v); });
}

void SliderButton::OnDestroy() {
    if (Engine::Slider* s = sliderBtn.Get()) s->onValueChanged.RemoveListeners(this);
}

void SliderButton::Swap(float value) {
    const Engine::Color white = Engine::Color::white();
    const Engine::Color grey{0.5f, 0.5f, 0.5f, 1};
    // There is no middle state: 0.99 still counts as on, and 1 is off.
    bool on = value < 1;
    if (Engine::Image* h = handle.Get()) h->SetSprite(on ? onSprite : offSprite);
    if (Engine::Text* t = onText.Get()) t->SetColor(on ? white : grey);
    if (Engine::Text* t = offText.Get()) t->SetColor(on ? grey : white);
}

void SliderButton::VisitProperties(Engine::PropertyVisitor& visitor) {
    visitor.Field("onSprite", onSprite);
    visitor.Field("offSprite", offSprite);
}

}  // namespace Norvane
