#include "ui/widgets/QUIEventListener.h"

#include "engine/Time.h"

namespace Norvane {

QUIEventListener* QUIEventListener::Get(Engine::GameObject* go, bool PenetrateOneLayer) {
    if (!go) return nullptr;
    if (auto* existing = go->GetComponent<QUIEventListener>()) return existing;
    auto* made = go->AddComponent<QUIEventListener>();
    made->penetrateOneLayer = PenetrateOneLayer;
    return made;
}

void QUIEventListener::OnPointerDown(Engine::PointerEventData& data) {
    timePressStarted = static_cast<float>(Engine::Time::time());
    isPointerDown = true;
    longPressTriggered = false;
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
    if (!longPressTriggered) onClick.Invoke();
    PassOn(data, &Engine::IPointerClickHandler::OnPointerClick);
}

void QUIEventListener::OnSelect(Engine::BaseEventData&) { onSelect.Invoke(gameObject()); }
void QUIEventListener::OnUpdateSelected(Engine::BaseEventData&) { onUpdateSelect.Invoke(gameObject()); }

void QUIEventListener::Update() {
    float now = static_cast<float>(Engine::Time::time());
    if (isPointerDown && !longPressTriggered && now - timePressStarted > durationThreshold) {
        longPressTriggered = true;
        onLongPressTrigger.Invoke();
    }
}

void QUIEventListener::OnDestroy() {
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

}  // namespace Norvane
