#pragma once
// A drag listener that tells swipes apart. A direction stays possible only while the pointer
// never crossed the start line against it during the drag; at the end every direction still
// possible whose distance from the start passes dragDelta (strictly) reports its length. A
// diagonal swipe can report one horizontal and one vertical direction.
#include "ui/widgets/EventListener.h"

namespace Norvane {

class DragableEventListener : public EventListener,
                              public Engine::IBeginDragHandler,
                              public Engine::IDragHandler,
                              public Engine::IEndDragHandler {
public:
    bool IsLeftSlide = false;
    bool IsRightSlide = false;
    bool IsUpSlide = false;
    bool IsDownSlide = false;
    Engine::Vector2 mouseDownPos;
    int dragDelta = 50;

    void OnBeginDrag(Engine::PointerEventData& data) override;
    void OnDrag(Engine::PointerEventData& data) override;
    void OnEndDrag(Engine::PointerEventData& data) override;
};

}  // namespace Norvane
