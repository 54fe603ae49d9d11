/*
 * Stores an edge's two end states, takes ownership of its conditions and evaluates them.
 */
#include "net/fsm/FSMTransition.h"

namespace Norvane {

FSMTransition::FSMTransition(FSMStateBase* from, FSMStateBase* to) : fromState(from), toState(to) {}

FSMTransition::FSMTransition(FSMStateBase* from, FSMStateBase* to, std::unique_ptr<FSMConditionBase> condition)
    : fromState(from), toState(to) {
    conditions.push_back(std::move(condition));
}

FSMTransition::FSMTransition(FSMStateBase* from, FSMStateBase* to,
                             std::vector<std::unique_ptr<FSMConditionBase>> list)
    : fromState(from), toState(to), conditions(std::move(list)) {}

bool FSMTransition::Result() {
    // A null entry counts as a false condition, so an edge built from a null condition pointer is
    // never taken.
    for (auto& condition : conditions)
        if (!condition || !condition->Result()) return false;
    return true;
}

}  // namespace Norvane
