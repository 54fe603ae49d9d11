/*
 * Funnels left clicks and submits into Press, which invokes onClick only while the button is
 * interactable.
 */
#include "engine/ui/Button.h"

#include "engine/ui/EventData.h"

namespace Engine {

void Button::Press() {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& data) {
    if (data.button != InputButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData&) { Press(); }

}  // namespace Engine
