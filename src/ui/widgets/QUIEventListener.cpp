/*
 * Turns the engine's pointer and selection events into callback lists, and hands each pointer
 * event on through PassOn after its own callbacks. A press begun in OnPointerDown is followed up
 * frame by frame in Update.
 */
#include "ui/widgets/QUIEventListener.h"

namespace Norvane {

void QUIEventListener::OnPointerDown(Engine::PointerEventData& data) {
    BeginPress();
    onPointerDown.Invoke(data);
    PassOn(data, &Engine::IPointerDownHandler::OnPointerDown);
}

void QUIEventListener::OnPointerUp(Engine::PointerEventData& data) {
    isPointerDown = false;
    onPointerUp.Invoke(data);
    PassOn(data, &Engine::IPointerUpHandler::OnPointerUp);
}

void QUIEventListener::OnPointerExit(Engine::PointerEventData& data) {
    isPointerDown = false;
    onPointerExit.Invoke(data);
    PassOn(data, &Engine::IPointerExitHandler::OnPointerExit);
}

void QUIEventListener::OnPointerEnter(Engine::PointerEventData& data) {
    onPointerEnter.Invoke(data);
    PassOn(data, &Engine::IPointerEnterHandler::OnPointerEnter);
}

void QUIEventListener::OnPointerClick(Engine::PointerEventData& data) {
    // Neither the release nor the exit handler resets longPressTriggered, so it is still readable
    // here. A suppressed click is nevertheless passed on.
    if (!longPressTriggered) onClick.Invoke();
    PassOn(data, &Engine::IPointerClickHandler::OnPointerClick);
}

void QUIEventListener::OnSelect(Engine::BaseEventData&) { onSelect.Invoke(gameObject()); }
void QUIEventListener::OnUpdateSelected(Engine::BaseEventData&) { onUpdateSelect.Invoke(gameObject()); }

void QUIEventListener::Update() { UpdateLongPress(); }

}  // namespace Norvane
