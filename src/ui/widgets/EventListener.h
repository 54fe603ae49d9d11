#pragma once
// Pointer listeners: components that turn the event system's events on their object into plain
// callbacks, with the game's own rules on top:
//   - a long press fires once when a press has been held for more than durationThreshold (0.3 s),
//     and the repeated press fires every frame from then on while the pointer stays down;
//   - a click is delivered only when the press did not become a long press, the pointer did not
//     leave the object or drag since the press, and the object's button (if any) is clickable;
//   - with penetrateOneLayer, each received event is handed on to the next object below the
//     pointer (one object, never further).
// The subclasses declare which event kinds they receive: PointerEventListener (enter, exit,
// down, up, click), SelectableEventListener (select, update selected), DragableEventListener
// (begin drag, drag, end drag).
//
// Callback lists are keyed (see UiEvent): binding an action with a key replaces what that key
// held, so a screen that binds again on refresh never doubles a handler. Destroying the listener
// empties every list.
#include "ui/widgets/EventListenerBase.h"

namespace Engine {
class Button;
}

namespace Norvane {

class EventListener : public EventListenerBase {
public:
    Engine::Ref<Engine::Button> button;
    Engine::UiEvent<float> onSwipeLeft;
    Engine::UiEvent<float> onSwipeRight;
    Engine::UiEvent<float> onSwipeUp;
    Engine::UiEvent<float> onSwipeDown;
    Engine::UiEvent<> onPointPress;

    bool invalidClick = false;

    // The T on the object, or a new one whose pass-on flag is `penetrateOneLayer` (the flag is
    // applied only to a new listener). Null for a null object.
    template <class T>
    static T* Get(Engine::GameObject* go, bool PenetrateOneLayer = false) {
        return GetOrAdd<T>(go, PenetrateOneLayer);
    }
    template <class T>
    static T* CheckAndAddListener(Engine::GameObject* go, bool PenetrateOneLayer = false) {
        return Get<T>(go, PenetrateOneLayer);
    }

    virtual void OnPointerClick(Engine::PointerEventData& data);
    virtual void OnPointerDown(Engine::PointerEventData& data);
    virtual void OnPointerEnter(Engine::PointerEventData& data);
    virtual void OnPointerExit(Engine::PointerEventData& data);
    virtual void OnPointerUp(Engine::PointerEventData& data);
    virtual void OnMove(Engine::AxisEventData& data);
    virtual void OnSelect(Engine::BaseEventData& data);
    virtual void OnUpdateSelected(Engine::BaseEventData& data);
    virtual void OnBeginDrag(Engine::PointerEventData& data);
    virtual void OnEndDrag(Engine::PointerEventData& data);
    virtual void OnDrag(Engine::PointerEventData& data);

    // Hands `data` to the first object below the one that received it (see PassOneLayer).
    template <class H, class Arg>
    void PassEvent(Engine::PointerEventData& data, void (H::*fn)(Arg&)) {
        PassOneLayer(data, fn);
    }

protected:
    void Update() override;
    void OnDestroy() override;
};

}  // namespace Norvane
