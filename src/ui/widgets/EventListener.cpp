#include "ui/widgets/EventListener.h"

#include "engine/Time.h"
#include "engine/ui/Button.h"

namespace Norvane {

using Engine::PointerEventData;

void EventListener::OnPointerDown(PointerEventData& data) {
    timePressStarted = static_cast<float>(Engine::Time::time());
    invalidClick = true;
    isPointerDown = true;
    longPressTriggered = false;
    onPointerDown.Invoke(data);
    PassOn(data, &Engine::IPointerDownHandler::OnPointerDown);
}

void EventListener::OnPointerUp(PointerEventData& data) {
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
    if (data.delta.magnitude() >= pointerMoveDistance) isPointerDown = false;
    onDrag.Invoke(data);
    PassOn(data, &Engine::IDragHandler::OnDrag);
}

void EventListener::OnSelect(Engine::BaseEventData&) { onSelect.Invoke(gameObject()); }
void EventListener::OnUpdateSelected(Engine::BaseEventData&) { onUpdateSelect.Invoke(gameObject()); }
void EventListener::OnMove(Engine::AxisEventData&) {}

void EventListener::Update() {
    float now = static_cast<float>(Engine::Time::time());
    if (isPointerDown && !longPressTriggered && now - timePressStarted > durationThreshold) {
        longPressTriggered = true;
        onLongPressTrigger.Invoke();
    }
    if (isPointerDown && now - timePressStarted > durationThreshold) onPointPress.Invoke();
}

void EventListener::OnDestroy() {
    onClick.RemoveAllListeners();
    onSelect.RemoveAllListeners();
    onUpdateSelect.RemoveAllListeners();
    onPointerDown.RemoveAllListeners();
    onPointerEnter.RemoveAllListeners();
    onPointerExit.RemoveAllListeners();
    onPointerUp.RemoveAllListeners();
    onBeginDrag.RemoveAllListeners();
    onEndDrag.RemoveAllListeners();
    onDrag.RemoveAllListeners();
    onValueChanged.RemoveAllListeners();
}

Engine::GameObject* EventListener::NextBelow(const PointerEventData& data) {
    Engine::GameObject* current = data.pointerCurrentRaycast.gameObject.Get();
    if (!current) return nullptr;
    auto hits = Engine::EventSystem::RaycastAll(data.position);
    bool found = false;
    for (const auto& hit : hits) {
        Engine::GameObject* go = hit.gameObject.Get();
        if (!go) continue;
        if (!found) {
            found = go == current;
            continue;
        }
        if (go != current) return go;
    }
    return nullptr;
}

}  // namespace Norvane
