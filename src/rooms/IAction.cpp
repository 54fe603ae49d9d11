/*
 * Supplies a step's do-nothing defaults and a path lookup for finding scene objects.
 */
#include "rooms/IAction.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace Norvane {

bool IAction::InstantExecute(Engine::GameObject*, const ActionList&, int) { return false; }

// result is a reference used inside the routine, so the StepResult must outlive it.
Engine::Routine IAction::Execute(Engine::Ref<Engine::GameObject>, ActionList, int, StepResult& result) {
    co_await result.Yield(0);
}

Engine::GameObject* IAction::ResolvePath(const Engine::Component* from, const std::string& path) {
    if (!from || path.empty()) return nullptr;
    Engine::Transform* self = from->transform();
    // The object's own subtree wins when the path also matches below the root.
    if (Engine::Transform* t = self->Find(path)) return t->gameObject();
    if (Engine::Transform* t = self->root()->Find(path)) return t->gameObject();
    return nullptr;
}

}  // namespace Norvane
