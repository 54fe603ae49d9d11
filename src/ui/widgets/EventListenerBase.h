#pragma once
// What the two pointer-listener kinds (EventListener and its subclasses, QUIEventListener) share:
// their callback lists, the press state and the long-press rule, the pass-on of an event to the
// object below, and clearing every callback when the listener is destroyed. Screens look the two
// kinds up separately; nothing binds to this base.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/UiEvent.h"

namespace Norvane {

class EventListenerBase : public Engine::Component {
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

    // The pass-on of one event to the next different object under the pointer. A pass made
    // while another pass is being delivered does nothing, so stacked pass-through listeners
    // reach one layer and cannot hand an event back and forth.
    template <class H, class Arg>
    static void PassOneLayer(Engine::PointerEventData& data, void (H::*fn)(Arg&)) {
        if (passing_) return;
        Engine::GameObject* target = NextBelow(data);
        if (!target) return;
        passing_ = true;
        Engine::ExecuteEvents::Execute(target, data, fn);
        passing_ = false;
    }

protected:
    // The T on the object, or a new one whose pass-on flag is `penetrateOneLayer` (the flag is
    // applied only to a new listener). Null for a null object.
    template <class T>
    static T* GetOrAdd(Engine::GameObject* go, bool penetrate) {
        if (!go) return nullptr;
        if (T* existing = go->GetComponent<T>()) return existing;
        T* made = go->AddComponent<T>();
        made->penetrateOneLayer = penetrate;
        return made;
    }

    // A press starts: its time, and no long press yet.
    void BeginPress();
    // The long-press rule, once a frame: a press held for more than durationThreshold fires
    // onLongPressTrigger once. True while the press is held past the threshold.
    bool UpdateLongPress();

    template <class H, class Arg>
    void PassOn(Engine::PointerEventData& data, void (H::*fn)(Arg&)) {
        if (penetrateOneLayer) PassOneLayer(data, fn);
    }

    // Every callback list is emptied, so nothing the screens bound outlives the listener.
    void OnDestroy() override;

private:
    static Engine::GameObject* NextBelow(const Engine::PointerEventData& data);
    static inline bool passing_ = false;
};

}  // namespace Norvane
