#include "ui/widgets/SliderEx.h"


namespace Norvane {

void SliderEx::OnDrag(Engine::PointerEventData& data) {
    IsDraging = true;
    Engine::Slider::OnDrag(data);
}

void SliderEx::OnPointerUp(Engine::PointerEventData& data) {
    UpdateDrag(data);
    OnEndDragListener.Invoke(value());
    IsDraging = false;
    // Only the pressed look of the base is reset; its value handling is replaced above.
    Engine::Selectable::OnPointerUp(data);
}

}  // namespace Norvane
