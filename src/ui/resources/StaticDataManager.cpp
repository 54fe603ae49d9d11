/*
 * Keeps one status number in static storage, outside the component, and registers its reset with
 * the engine.
 */
#include "ui/resources/StaticDataManager.h"

#include "core/util/ComponentSingletonProperty.h"
#include "engine/Singleton.h"

namespace Norvane {

StaticDataManager* StaticDataManager::Instance() { return ComponentSingletonProperty<StaticDataManager>::Instance(); }

int& StaticDataManager::MsgTopBarStatus() {
    // Created on the first call, so it can be used whatever the order of static initialisation.
    static int status = -1;
    return status;
}

namespace {
[[maybe_unused]] const bool kStatusReset = Engine::StaticState::Register(&StaticDataManager::Reset);
}

}  // namespace Norvane
