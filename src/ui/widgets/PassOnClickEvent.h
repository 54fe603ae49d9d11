#pragma once
// An overlay that lets presses and clicks through: down, up and click (a submit first, then the
// click) are handed to every other object under the pointer, in hit order.
#include "engine/Component.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventHandlers.h"

namespace Norvane {

class PassOnClickEvent : public Engine::Component,
                         public Engine::IPointerDownHandler,
                         public Engine::IPointerUpHandler,
                         public Engine::IPointerClickHandler {
public:
    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;
    void OnPointerClick(Engine::PointerEventData& data) override;

protected:
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
