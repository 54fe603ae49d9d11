#pragma once
// A slider that reports the end of a drag: while the handle is dragged IsDraging is set; the
// release moves the value to where the pointer was let go and tells OnEndDragListener the value.
// SetValue moves it without running the value-changed listeners (playback progress).
#include "engine/ui/Slider.h"

namespace Norvane {

class SliderEx : public Engine::Slider {
public:
    Engine::UiEvent<float> OnEndDragListener;
    bool IsDraging = false;

    void OnDrag(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;
    void SetValue(float input) { SetValueWithoutNotify(input); }
};

}  // namespace Norvane
