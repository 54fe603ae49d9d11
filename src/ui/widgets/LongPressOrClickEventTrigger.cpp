/*
 * Turns pointer events into click, long-press, release and exit events. A press stores its start
 * time, and Update compares it with the threshold each frame until the pointer is lifted or
 * leaves.
 */
#include "ui/widgets/LongPressOrClickEventTrigger.h"

#include "engine/Properties.h"
#include "engine/Time.h"

#include <cmath>

namespace Norvane {

void LongPressOrClickEventTrigger::OnPointerDown(Engine::PointerEventData&) {
    timePressStarted = static_cast<float>(Engine::Time::time());
    isPointerDown = true;
    longPressTriggered = false;
}

void LongPressOrClickEventTrigger::Update() {
    // longPressTriggered limits the event to one per press; the next pointer down clears it.
    if (isPointerDown && !longPressTriggered &&
        static_cast<float>(Engine::Time::time()) - timePressStarted > durationThreshold) {
        longPressTriggered = true;
        onLongPressTrigger.Invoke();
    }
}

void LongPressOrClickEventTrigger::OnPointerUp(Engine::PointerEventData& data) {
    isPointerDown = false;
    // Only vertical movement counts, either way: a delta of -6 is a move, exactly 5 is not.
    if (data.IsPointerMoving() && std::fabs(data.delta.y) > 5.0f) onLongPressUpMove.Invoke();
    else onLongPressUpDontMove.Invoke();
}

void LongPressOrClickEventTrigger::OnPointerExit(Engine::PointerEventData&) {
    // Leaving the object before the threshold cancels the pending long press.
    isPointerDown = false;
    onLongPressExit.Invoke();
}

void LongPressOrClickEventTrigger::OnPointerClick(Engine::PointerEventData&) { onClick.Invoke(); }

void LongPressOrClickEventTrigger::VisitProperties(Engine::PropertyVisitor& visitor) {
    visitor.Field("durationThreshold", durationThreshold);
    visitor.Field("pointerMoveDistance", pointerMoveDistance);
}

}  // namespace Norvane
