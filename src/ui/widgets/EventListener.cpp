/*
 * Turns pointer events into callbacks and decides whether a press still counts as a click. Pointer
 * down arms the press, while leaving, dragging or a long press spoils it before the click handler
 * looks. The pointer handlers call their own listeners first and then offer the event to the
 * object below.
 */
#include "ui/widgets/EventListener.h"

#include "engine/ui/Button.h"

namespace Norvane {

using Engine::PointerEventData;

void EventListener::OnPointerDown(PointerEventData& data) {
    BeginPress();
    // Despite the name, true means that a click is still allowed; leaving the object or dragging
    // sets it to false.
    invalidClick = true;
    onPointerDown.Invoke(data);
    PassOn(data, &Engine::IPointerDownHandler::OnPointerDown);
}

void EventListener::OnPointerUp(PointerEventData& data) {
    // longPressTriggered stays set until the next press, so a click that follows the release can
    // still see it.
    isPointerDown = false;
    onPointerUp.Invoke(data);
    PassOn(data, &Engine::IPointerUpHandler::OnPointerUp);
}

void EventListener::OnPointerEnter(PointerEventData& data) {
    onPointerEnter.Invoke(data);
    PassOn(data, &Engine::IPointerEnterHandler::OnPointerEnter);
}

void EventListener::OnPointerExit(PointerEventData& data) {
    invalidClick = false;
    isPointerDown = false;
    onPointerExit.Invoke(data);
    PassOn(data, &Engine::IPointerExitHandler::OnPointerExit);
}

void EventListener::OnPointerClick(PointerEventData& data) {
    if (!longPressTriggered && invalidClick) {
        // The button is looked up at the first click that needs it and kept; an object without one
        // is clickable.
        if (!button) button = GetComponent<Engine::Button>();
        Engine::Button* b = button.Get();
        if (!b || b->IsInteractable()) onClick.Invoke();
    }
    PassOn(data, &Engine::IPointerClickHandler::OnPointerClick);
}

void EventListener::OnBeginDrag(PointerEventData& data) {
    onBeginDrag.Invoke(data);
    PassOn(data, &Engine::IBeginDragHandler::OnBeginDrag);
}

void EventListener::OnEndDrag(PointerEventData& data) {
    onEndDrag.Invoke(data);
    PassOn(data, &Engine::IEndDragHandler::OnEndDrag);
}

void EventListener::OnDrag(PointerEventData& data) {
    invalidClick = false;
    // Any drag cancels the click, but a step shorter than pointerMoveDistance, such as (0.1, 0.2)
    // with length about 0.22, leaves the long press running.
    if (data.delta.magnitude() >= pointerMoveDistance) isPointerDown = false;
    onDrag.Invoke(data);
    PassOn(data, &Engine::IDragHandler::OnDrag);
}

void EventListener::OnSelect(Engine::BaseEventData&) { onSelect.Invoke(gameObject()); }
void EventListener::OnUpdateSelected(Engine::BaseEventData&) { onUpdateSelect.Invoke(gameObject()); }
void EventListener::OnMove(Engine::AxisEventData&) {}

void EventListener::Update() {
    if (UpdateLongPress()) onPointPress.Invoke();
}

void EventListener::OnDestroy() {
    EventListenerBase::OnDestroy();
    onSwipeLeft.RemoveAllListeners();
    onSwipeRight.RemoveAllListeners();
    onSwipeUp.RemoveAllListeners();
    onSwipeDown.RemoveAllListeners();
    onPointPress.RemoveAllListeners();
}

}  // namespace Norvane
