/*
 * Keeps the pointer and selection flags of a widget and shows them as a tint on its target
 * graphic. Each event handler changes its flag and calls Evaluate, which works out the state
 * afresh through currentState and fades the graphic to that state's colour. Select only asks the
 * event system; selected_ itself is set in OnSelect and cleared in OnDeselect or OnDisable.
 */
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace Engine {

void Selectable::SetInteractable(bool on) {
    if (interactable_ == on) return;
    interactable_ = on;
    // A widget that can no longer be used gives up the selection, but only if it is the one
    // holding it.
    if (!on && EventSystem::Exists() && EventSystem::Instance().currentSelectedGameObject() == gameObject())
        EventSystem::Instance().SetSelectedGameObject(nullptr);
    Evaluate();
}

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

Graphic* Selectable::targetGraphic() const {
    if (Graphic* g = targetGraphic_.Get()) return g;
    return GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    Evaluate(true);
}

// The order of the tests is the priority. A widget pressed, selected and under the pointer is
// Pressed; on release it becomes Selected, and it shows Highlighted only once it is no longer
// selected.
Selectable::State Selectable::currentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (pointerDown_) return State::Pressed;
    if (selected_) return State::Selected;
    if (pointerInside_) return State::Highlighted;
    return State::Normal;
}

// Call it after anything that can change currentState. The state is not stored, so the tint stays
// as it was until the next call.
void Selectable::Evaluate(bool instant) {
    if (transition_ != Transition::ColorTint) return;
    Graphic* g = targetGraphic();
    if (!g) return;
    Color c = colors_.normalColor;
    switch (currentState()) {
        case State::Normal: c = colors_.normalColor; break;
        case State::Highlighted: c = colors_.highlightedColor; break;
        case State::Pressed: c = colors_.pressedColor; break;
        case State::Selected: c = colors_.selectedColor; break;
        case State::Disabled: c = colors_.disabledColor; break;
    }
    g->CrossFadeColor(c * colors_.colorMultiplier, instant ? 0.0f : colors_.fadeDuration, true, true);
}

void Selectable::Select() {
    if (EventSystem::Instance().currentSelectedGameObject() == gameObject()) return;
    EventSystem::Instance().SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) Select();
    // Recorded even when the widget is not interactable; currentState tests Disabled first, so
    // such a press does not show.
    pointerDown_ = true;
    Evaluate();
}
void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    Evaluate();
}
void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    Evaluate();
}
void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    Evaluate();
}
void Selectable::OnSelect(BaseEventData&) {
    selected_ = true;
    Evaluate();
}
void Selectable::OnDeselect(BaseEventData&) {
    selected_ = false;
    Evaluate();
}

// Instant, so a widget that appears does not visibly fade in from an earlier tint.
void Selectable::OnEnable() { Evaluate(true); }

void Selectable::OnDisable() {
    // Cleared here so that a widget disabled while pressed or hovered does not come back in that
    // state when enabled again.
    pointerInside_ = pointerDown_ = selected_ = false;
    if (EventSystem* es = EventSystem::TryInstance(); es && es->currentSelectedGameObject() == gameObject())
        es->SetSelectedGameObject(nullptr);
}

// Kept apart from VisitProperties so that a derived widget can list these fields before its own,
// as Slider does.
void Selectable::VisitSelectable(PropertyVisitor& v) {
    v.Field("interactable", interactable_);
    v.Enum("transition", transition_);
    v.Field("normalColor", colors_.normalColor);
    v.Field("highlightedColor", colors_.highlightedColor);
    v.Field("pressedColor", colors_.pressedColor);
    v.Field("selectedColor", colors_.selectedColor);
    v.Field("disabledColor", colors_.disabledColor);
    v.Field("colorMultiplier", colors_.colorMultiplier);
    v.Field("fadeDuration", colors_.fadeDuration);
}

void Selectable::VisitProperties(PropertyVisitor& v) { VisitSelectable(v); }

}  // namespace Engine
