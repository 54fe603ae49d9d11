#pragma once
// Delivering one event to objects.
//
//   ExecuteEvents::Execute(go, data, &IPointerClickHandler::OnPointerClick);   // that object only
//   ExecuteEvents::ExecuteHierarchy(go, data, &IDropHandler::OnDrop);          // first handler upwards
//
// Only enabled components of active objects receive events. The handlers of an object are
// listed before any is called, and each is looked up again before its call, so a handler that
// destroys or disables another one is safe.
#include "engine/GameObject.h"
#include "engine/Ref.h"

#include <array>
#include <cstddef>

namespace Engine::ExecuteEvents {

template <class H>
bool HasHandler(const GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    for (std::size_t i = 0; i < go->componentCount(); ++i) {
        Component* c = go->GetComponentAt(i);
        if (c && c->enabled() && dynamic_cast<H*>(c)) return true;
    }
    return false;
}

// The object itself or its nearest ancestor that handles H, or null.
template <class H>
GameObject* GetEventHandler(GameObject* go) {
    for (GameObject* o = go; o; o = o->parent())
        if (HasHandler<H>(o)) return o;
    return nullptr;
}

// Calls fn on every handler of H on the object; true when there was one.
template <class H, class Arg, class D>
bool Execute(GameObject* go, D& data, void (H::*fn)(Arg&)) {
    if (!HasHandler<H>(go)) return false;
    constexpr std::size_t kMax = 16;
    std::array<Ref<Component>, kMax> handlers;
    std::size_t n = 0;
    for (std::size_t i = 0; i < go->componentCount() && n < kMax; ++i) {
        Component* c = go->GetComponentAt(i);
        if (c && c->enabled() && dynamic_cast<H*>(c)) handlers[n++] = c;
    }
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = handlers[i].Get();
        if (!c || !c->isActiveAndEnabled()) continue;
        if (H* h = dynamic_cast<H*>(c)) (h->*fn)(data);
    }
    return n > 0;
}

// Executes on the first object from `go` upwards that handles H; returns it (or null).
template <class H, class Arg, class D>
GameObject* ExecuteHierarchy(GameObject* go, D& data, void (H::*fn)(Arg&)) {
    GameObject* target = GetEventHandler<H>(go);
    if (target) Execute(target, data, fn);
    return target;
}

}  // namespace Engine::ExecuteEvents
