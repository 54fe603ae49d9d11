#pragma once
// An edge of a state machine: from one state to another, guarded by conditions that must all
// hold (an empty list always holds). The conditions are tested in order and the test stops at
// the first false one, so a trigger before it is consumed even when the edge is not taken.
#include "net/fsm/FSMCondition.h"

#include <memory>
#include <vector>

namespace Norvane {

class FSMStateBase;

class FSMTransition {
public:
    FSMTransition(FSMStateBase* fromState, FSMStateBase* toState);
    FSMTransition(FSMStateBase* fromState, FSMStateBase* toState, std::unique_ptr<FSMConditionBase> condition);
    FSMTransition(FSMStateBase* fromState, FSMStateBase* toState,
                  std::vector<std::unique_ptr<FSMConditionBase>> conditions);

    bool Result();

    FSMStateBase* fromState;
    FSMStateBase* toState;
    std::vector<std::unique_ptr<FSMConditionBase>> conditions;
};

}  // namespace Norvane
