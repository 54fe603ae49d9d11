/*
 * Finds an object's trigger listener or adds one; a null object gives null.
 */
#include "ui/widgets/EventTriggerListener.h"

#include "engine/GameObject.h"

namespace Norvane {

EventTriggerListener* EventTriggerListener::GetListener(Engine::GameObject* go) {
    if (!go) return nullptr;
    return go->GetOrAddComponent<EventTriggerListener>();
}

}  // namespace Norvane
