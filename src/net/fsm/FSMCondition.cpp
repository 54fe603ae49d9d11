/*
 * Evaluates the guards that decide whether a transition may be taken. Constructors pass their
 * parameter through CheckedParam, which leaves a null pointer for a wrong kind, and each Result
 * tests for that null before reading. The parameters are borrowed, so they must outlive the
 * conditions. Values are read afresh at each call.
 */
#include "net/fsm/FSMCondition.h"

#include "engine/Log.h"

namespace Norvane {

namespace {

// dynamic_cast turns a null pointer into null as well, so a missing parameter and one of another
// kind share the same path; only the logged name differs.
template <class T>
T* CheckedParam(FSMParameterBase* param, const char* conditionName) {
    T* typed = dynamic_cast<T*>(param);
    if (!typed)
        Engine::Log::Error("{} param {} type error.", conditionName, param ? param->name() : std::string("null"));
    return typed;
}

}  // namespace

// The cast to the base type selects the checking overload; without it the constructor would
// delegate to itself.
FSMIntCondition::FSMIntCondition(FSMIntParameter* p, Operation op, int ref)
    : FSMIntCondition(static_cast<FSMParameterBase*>(p), op, ref) {}

FSMIntCondition::FSMIntCondition(FSMParameterBase* p, Operation op, int ref)
    : param(CheckedParam<FSMIntParameter>(p, "FSMIntCondition")), operation(op), reference(ref) {}

bool FSMIntCondition::Result() {
    if (!param) return false;
    const int value = param->Get();
    switch (operation) {
    case Operation::Equsls: return value == reference;
    case Operation::NotEquals: return value != reference;
    case Operation::Greater: return value > reference;
    case Operation::Less: return value < reference;
    }
    return false;  // an operation code outside the four
}

FSMFloatCondition::FSMFloatCondition(FSMFloatParameter* p, Operation op, float ref)
    : FSMFloatCondition(static_cast<FSMParameterBase*>(p), op, ref) {}

FSMFloatCondition::FSMFloatCondition(FSMParameterBase* p, Operation op, float ref)
    : param(CheckedParam<FSMFloatParameter>(p, "FSMFloatCondition")), operation(op), reference(ref) {}

// Both comparisons are strict: with the value equal to the reference, neither Greater nor Less
// holds.
bool FSMFloatCondition::Result() {
    if (!param) return false;
    const float value = param->Get();
    switch (operation) {
    case Operation::Greater: return value > reference;
    case Operation::Less: return value < reference;
    }
    return false;
}

FSMBoolCondition::FSMBoolCondition(FSMBoolParameter* p, bool ref)
    : FSMBoolCondition(static_cast<FSMParameterBase*>(p), ref) {}

FSMBoolCondition::FSMBoolCondition(FSMParameterBase* p, bool ref)
    : param(CheckedParam<FSMBoolParameter>(p, "FSMBoolCondition")), reference(ref) {}

bool FSMBoolCondition::Result() { return param && param->Get() == reference; }

FSMTriggerCondition::FSMTriggerCondition(FSMTriggerParameter* p)
    : FSMTriggerCondition(static_cast<FSMParameterBase*>(p)) {}

FSMTriggerCondition::FSMTriggerCondition(FSMParameterBase* p)
    : param(CheckedParam<FSMTriggerParameter>(p, "FSMTriggerCondition")) {}

// Get on a set trigger also clears it, so calling Result is not a harmless query: a second call
// gives false until the trigger is set again.
bool FSMTriggerCondition::Result() { return param && param->Get(); }

}  // namespace Norvane
