#pragma once
// The pointer listener that screens bind clicks, long presses and repeated presses on (through
// UGUIHelper): it receives enter, exit, down, up and click.
#include "ui/widgets/EventListener.h"

namespace Norvane {

class PointerEventListener : public EventListener,
                             public Engine::IPointerEnterHandler,
                             public Engine::IPointerExitHandler,
                             public Engine::IPointerDownHandler,
                             public Engine::IPointerUpHandler,
                             public Engine::IPointerClickHandler {
public:
    void OnPointerEnter(Engine::PointerEventData& data) override { EventListener::OnPointerEnter(data); }
    void OnPointerExit(Engine::PointerEventData& data) override { EventListener::OnPointerExit(data); }
    void OnPointerDown(Engine::PointerEventData& data) override { EventListener::OnPointerDown(data); }
    void OnPointerUp(Engine::PointerEventData& data) override { EventListener::OnPointerUp(data); }
    void OnPointerClick(Engine::PointerEventData& data) override { EventListener::OnPointerClick(data); }
};

}  // namespace Norvane
