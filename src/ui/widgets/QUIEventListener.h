#pragma once
// A touch-area listener (banners, press-and-hold areas): down / up / enter / exit / click reach
// their callbacks, a press held past durationThreshold fires onLongPressTrigger once, and a
// click is delivered unless that press became a long press (leaving the object does not cancel
// it). It receives every event kind; the drag kinds are not raised. Destroying the listener
// empties every callback list.
#include "ui/widgets/EventListenerBase.h"

namespace Norvane {

class QUIEventListener : public EventListenerBase,
                         public Engine::IPointerEnterHandler,
                         public Engine::IPointerExitHandler,
                         public Engine::IPointerDownHandler,
                         public Engine::IPointerUpHandler,
                         public Engine::IPointerClickHandler,
                         public Engine::ISelectHandler,
                         public Engine::IUpdateSelectedHandler {
public:
    static QUIEventListener* Get(Engine::GameObject* go, bool PenetrateOneLayer = false) {
        return GetOrAdd<QUIEventListener>(go, PenetrateOneLayer);
    }
    static QUIEventListener* CheckAndAddListener(Engine::GameObject* go, bool PenetrateOneLayer = false) {
        return Get(go, PenetrateOneLayer);
    }

    void OnPointerEnter(Engine::PointerEventData& data) override;
    void OnPointerExit(Engine::PointerEventData& data) override;
    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;
    void OnPointerClick(Engine::PointerEventData& data) override;
    void OnSelect(Engine::BaseEventData& data) override;
    void OnUpdateSelected(Engine::BaseEventData& data) override;

protected:
    void Update() override;
};

}  // namespace Norvane
