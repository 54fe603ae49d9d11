#pragma once
// Guards of transitions. Each condition reads the parameter object it was built on.
//
// A condition built from a parameter of another kind (or none) is a mistake in the machine's
// graph: it is logged ("FSMIntCondition param <name> type error.") and the condition is always
// false.
#include "net/fsm/FSMParameter.h"

namespace Norvane {

class FSMConditionBase {
public:
    virtual ~FSMConditionBase() = default;
    virtual bool Result() = 0;
};

class FSMIntCondition : public FSMConditionBase {
public:
    enum class Operation : int { Equsls = 0, NotEquals = 1, Greater = 2, Less = 3 };

    FSMIntCondition(FSMIntParameter* param, Operation operation, int reference);
    // From a parameter of unchecked kind (as looked up by name).
    FSMIntCondition(FSMParameterBase* param, Operation operation, int reference);
    bool Result() override;

    FSMIntParameter* param;
    Operation operation;
    int reference;
};

class FSMFloatCondition : public FSMConditionBase {
public:
    enum class Operation : int { Greater = 0, Less = 1 };

    FSMFloatCondition(FSMFloatParameter* param, Operation operation, float reference);
    FSMFloatCondition(FSMParameterBase* param, Operation operation, float reference);
    bool Result() override;

    FSMFloatParameter* param;
    Operation operation;
    float reference;
};

class FSMBoolCondition : public FSMConditionBase {
public:
    FSMBoolCondition(FSMBoolParameter* param, bool reference);
    FSMBoolCondition(FSMParameterBase* param, bool reference);
    bool Result() override;

    FSMBoolParameter* param;
    bool reference;
};

// True once per setting of the trigger: a true result consumes it.
class FSMTriggerCondition : public FSMConditionBase {
public:
    explicit FSMTriggerCondition(FSMTriggerParameter* param);
    explicit FSMTriggerCondition(FSMParameterBase* param);
    bool Result() override;

    FSMTriggerParameter* param;
};

}  // namespace Norvane
