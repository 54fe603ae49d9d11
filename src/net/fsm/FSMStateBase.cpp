/*
 * Builds the built-in states under the manager's own name constants; entering the exit state marks
 * it finished, then stops its manager, if any.
 */
#include "net/fsm/FSMStateBase.h"

#include "net/fsm/FSMManager.h"

namespace Norvane {

FSMEnterState::FSMEnterState(FSMManager* manager) : FSMStateBase(FSMManager::Enter, manager) {}

FSMExitState::FSMExitState(FSMManager* manager) : FSMStateBase(FSMManager::Exit, manager) {}

void FSMExitState::OnEnter() {
    running = false;
    if (manager) manager->Stop();
}

FSMAnyState::FSMAnyState(FSMManager* manager) : FSMStateBase(FSMManager::AnyState, manager) {}

}  // namespace Norvane
