/*
 * Narrows four direction flags while a drag runs and raises swipe events when it ends. The begin
 * step sets the flags and the start point, drag steps can only clear flags, and the end step reads
 * what is left. The base handler runs first in all three, so plain drag callbacks precede swipe
 * ones.
 */
#include "ui/widgets/DragableEventListener.h"

#include "engine/Log.h"

namespace Norvane {

void DragableEventListener::OnBeginDrag(Engine::PointerEventData& data) {
    EventListener::OnBeginDrag(data);
    IsLeftSlide = IsRightSlide = IsUpSlide = IsDownSlide = true;
    // The swipe is measured from where the finger went down, not from where the event system
    // decided that the press had become a drag.
    mouseDownPos = data.pressPosition;
}

void DragableEventListener::OnDrag(Engine::PointerEventData& data) {
    EventListener::OnDrag(data);
    const Engine::Vector2 p = data.position;
    // From a start at x 100, one step to 101 rules out left for this drag, even if it ends at 20.
    if (p.x > mouseDownPos.x) IsLeftSlide = false;
    if (p.x < mouseDownPos.x) IsRightSlide = false;
    if (p.y < mouseDownPos.y) IsUpSlide = false;
    if (p.y > mouseDownPos.y) IsDownSlide = false;
}

void DragableEventListener::OnEndDrag(Engine::PointerEventData& data) {
    EventListener::OnEndDrag(data);
    const Engine::Vector2 p = data.position;
    const float d = static_cast<float>(dragDelta);
    // With start 100 and delta 50, ending at 50 reports nothing and ending at 49 reports 51.
    if (IsLeftSlide && p.x < mouseDownPos.x - d) {
        Engine::Log::Info("LeftSlide");
        onSwipeLeft.Invoke(mouseDownPos.x - p.x);
    }
    if (IsRightSlide && p.x > mouseDownPos.x + d) {
        Engine::Log::Info("RightSlide");
        onSwipeRight.Invoke(p.x - mouseDownPos.x);
    }
    if (IsUpSlide && p.y > mouseDownPos.y + d) {
        Engine::Log::Info("UpSlide");
        onSwipeUp.Invoke(p.y - mouseDownPos.y);
    }
    if (IsDownSlide && p.y < mouseDownPos.y - d) {
        Engine::Log::Info("DownSlide");
        onSwipeDown.Invoke(mouseDownPos.y - p.y);
    }
}

}  // namespace Norvane
