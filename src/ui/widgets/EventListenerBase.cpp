/*
 * Keeps the press timer behind the long-press rule and finds the object that a passed-on event
 * goes to. BeginPress starts the timer, and UpdateLongPress compares it with the clock on later
 * calls. Both work on isPointerDown, which the subclasses clear to end a press.
 */
#include "ui/widgets/EventListenerBase.h"

#include "engine/Time.h"

namespace Norvane {

void EventListenerBase::BeginPress() {
    timePressStarted = static_cast<float>(Engine::Time::time());
    isPointerDown = true;
    longPressTriggered = false;
}

bool EventListenerBase::UpdateLongPress() {
    const float now = static_cast<float>(Engine::Time::time());
    // Evaluated again for the return value, because the trigger callback may clear isPointerDown;
    // the caller then sees no held press in that same frame.
    auto held = [&] { return isPointerDown && now - timePressStarted > durationThreshold; };
    if (held() && !longPressTriggered) {
        longPressTriggered = true;
        onLongPressTrigger.Invoke();  // may end the press
    }
    return held();
}

void EventListenerBase::OnDestroy() {
    onClick.RemoveAllListeners();
    onLongPressTrigger.RemoveAllListeners();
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

// Walks the hits in raycast order. For hits A, A, B with A current, the repeated A is skipped and
// B is returned; if A is not among the hits, the result is null.
Engine::GameObject* EventListenerBase::NextBelow(const Engine::PointerEventData& data) {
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
