/*
 * Relays the event system's events on one object to callback lists, without any rule in between.
 * An event enters through the handler override of its kind, which drops the event data and invokes
 * the matching list with the object that carries the component. No state is kept between events,
 * so the handlers do not depend on the order in which they are called.
 */
#pragma once
// A listener with one event per handler kind, each called with the listener's own object. It
// hands nothing on.
#include "engine/Component.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace Norvane {

// Carrying this component makes the object a handler of all the kinds listed here, even of those
// whose callback list is empty.
class EventTriggerListener : public Engine::Component,
                             public Engine::IPointerEnterHandler,
                             public Engine::IPointerExitHandler,
                             public Engine::IPointerDownHandler,
                             public Engine::IPointerUpHandler,
                             public Engine::IPointerClickHandler,
                             public Engine::IInitializePotentialDragHandler,
                             public Engine::IBeginDragHandler,
                             public Engine::IDragHandler,
                             public Engine::IEndDragHandler,
                             public Engine::IDropHandler,
                             public Engine::IScrollHandler,
                             public Engine::IUpdateSelectedHandler,
                             public Engine::ISelectHandler,
                             public Engine::IDeselectHandler,
                             public Engine::IMoveHandler,
                             public Engine::ISubmitHandler,
                             public Engine::ICancelHandler {
public:
    using UIDelegate = Engine::UiEvent<Engine::GameObject*>;
    // The argument is the object itself, so one callback can serve many objects and tell them
    // apart. Position, movement and button data do not reach it.
    UIDelegate onPointerEnter, onPointerExit, onPointerDown, onPointerUp, onPointerClick, onInitializePotentialDrag,
        onBeginDrag, onDrag, onEndDrag, onDrop, onScroll, onUpdateSelected, onSelect, onDeselect, onMove, onSubmit,
        onCancel;

    // Repeated calls for one object return the same component, so callers share its lists.
    static EventTriggerListener* GetListener(Engine::GameObject* go);
    // Removes the callbacks of everyone who bound to this list, not just those of the caller.
    void ClearOnPointerDown() { onPointerDown.RemoveAllListeners(); }
    void ClearOnPointerUp() { onPointerUp.RemoveAllListeners(); }

    void OnPointerEnter(Engine::PointerEventData&) override { onPointerEnter.Invoke(gameObject()); }
    void OnPointerExit(Engine::PointerEventData&) override { onPointerExit.Invoke(gameObject()); }
    void OnPointerDown(Engine::PointerEventData&) override { onPointerDown.Invoke(gameObject()); }
    void OnPointerUp(Engine::PointerEventData&) override { onPointerUp.Invoke(gameObject()); }
    // Unlike EventListener, this raises the click whenever the event arrives: an earlier drag, a
    // long press or a button that is not interactable does not hold it back.
    void OnPointerClick(Engine::PointerEventData&) override { onPointerClick.Invoke(gameObject()); }
    void OnInitializePotentialDrag(Engine::PointerEventData&) override { onInitializePotentialDrag.Invoke(gameObject()); }
    void OnBeginDrag(Engine::PointerEventData&) override { onBeginDrag.Invoke(gameObject()); }
    void OnDrag(Engine::PointerEventData&) override { onDrag.Invoke(gameObject()); }
    void OnEndDrag(Engine::PointerEventData&) override { onEndDrag.Invoke(gameObject()); }
    void OnDrop(Engine::PointerEventData&) override { onDrop.Invoke(gameObject()); }
    void OnScroll(Engine::PointerEventData&) override { onScroll.Invoke(gameObject()); }
    void OnUpdateSelected(Engine::BaseEventData&) override { onUpdateSelected.Invoke(gameObject()); }
    void OnSelect(Engine::BaseEventData&) override { onSelect.Invoke(gameObject()); }
    void OnDeselect(Engine::BaseEventData&) override { onDeselect.Invoke(gameObject()); }
    void OnMove(Engine::AxisEventData&) override { onMove.Invoke(gameObject()); }
    void OnSubmit(Engine::BaseEventData&) override { onSubmit.Invoke(gameObject()); }
    void OnCancel(Engine::BaseEventData&) override { onCancel.Invoke(gameObject()); }

protected:
    // The work is done in the event handlers and there is no Update here, so frame updates would
    // bring nothing.
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Norvane
