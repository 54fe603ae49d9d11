#pragma once
// A touch-area listener (banners, press-and-hold areas): down / up / enter / exit / click reach
// their callbacks, a press held past durationThreshold fires onLongPressTrigger once, and a
// click is delivered unless that press became a long press (leaving the object does not cancel
// it). It receives every event kind; the drag kinds are not raised.
#include "ui/widgets/EventListener.h"

namespace Norvane {

class QUIEventListener : public Engine::Component,
                         public Engine::IPointerEnterHandler,
                         public Engine::IPointerExitHandler,
                         public Engine::IPointerDownHandler,
                         public Engine::IPointerUpHandler,
                         public Engine::IPointerClickHandler,
                         public Engine::ISelectHandler,
                         public Engine::IUpdateSelectedHandler {
public:
    static constexpr float durationThreshold = 0.3f;
    static constexpr float pointerMoveDistance = 0.3f;

    Engine::UiEvent<> onClick;
    Engine::UiEvent<> onLongPressTrigger;
    Engine::UiEvent<Engine::GameObject*> onSelect;
    Engine::UiEvent<Engine::GameObject*> onUpdateSelect;
    Engine::UiEvent<Engine::PointerEventData&> onPointerDown;
    Engine::UiEvent<Engine::PointerEventData&> onPointerEnter;
    Engine::UiEvent<Engine::PointerEventData&> onPointerExit;
    Engine::UiEvent<Engine::PointerEventData&> onPointerUp;
    Engine::UiEvent<Engine::PointerEventData&> onBeginDrag;
    Engine::UiEvent<Engine::PointerEventData&> onEndDrag;
    Engine::UiEvent<Engine::PointerEventData&> onDrag;
    Engine::UiEvent<bool> onValueChanged;
    bool isPointerDown = false;
    bool longPressTriggered = false;
    float timePressStarted = 0;
    bool penetrateOneLayer = false;

    static QUIEventListener* Get(Engine::GameObject* go, bool PenetrateOneLayer = false);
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
    void OnDestroy() override;

private:
    template <class H, class Arg>
    void PassOn(Engine::PointerEventData& data, void (H::*fn)(Arg&)) {
        if (penetrateOneLayer) EventListener::PassOneLayer(data, fn);
    }
};

}  // namespace Norvane
