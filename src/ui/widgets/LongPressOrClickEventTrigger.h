#pragma once
// Tells a long press from a click and from a press that ends while moving: a press held past
// durationThreshold fires onLongPressTrigger once; every release fires exactly one of
// onLongPressUpMove (the pointer was moving vertically by more than 5 pixels in its last step)
// and onLongPressUpDontMove; leaving fires onLongPressExit; a click always fires onClick.
#include "engine/Component.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace Norvane {

class LongPressOrClickEventTrigger : public Engine::Component,
                                     public Engine::IPointerDownHandler,
                                     public Engine::IPointerUpHandler,
                                     public Engine::IPointerExitHandler,
                                     public Engine::IPointerClickHandler {
public:
    float durationThreshold = 0.3f;
    float pointerMoveDistance = 0.3f;
    Engine::UiEvent<> onLongPressTrigger;
    Engine::UiEvent<> onLongPressUpMove;
    Engine::UiEvent<> onLongPressUpDontMove;
    Engine::UiEvent<> onLongPressExit;
    Engine::UiEvent<> onClick;
    bool isPointerDown = false;
    bool longPressTriggered = false;
    float timePressStarted = 0;
    float PointerMoveAbs = 0;

    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;
    void OnPointerExit(Engine::PointerEventData& data) override;
    void OnPointerClick(Engine::PointerEventData& data) override;

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Update() override;
};

}  // namespace Norvane
