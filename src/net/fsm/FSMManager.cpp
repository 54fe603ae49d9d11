/*
 * Runs a graph of named states: Init lays down the built-in ones, the Add methods extend the
 * graph, Start enters the first state and OnUpdate moves on from there. The manager owns its
 * parameters, states and transitions, while transitions and curState refer to states by raw
 * pointer, so the Add methods refuse whatever would break those links. All switches made by
 * OnUpdate go through SwitchState, which also extends the trace.
 */
#include "net/fsm/FSMManager.h"

#include "engine/Log.h"

#include <algorithm>

namespace Norvane {

// Transitions go first because they point at states, and their conditions at parameters. The trace
// in log is not cleared here.
void FSMManager::Init() {
    curState = nullptr;
    transitions.clear();
    states.clear();
    parameters.clear();
    AddState(std::make_unique<FSMEnterState>(this));
    AddState(std::make_unique<FSMExitState>(this));
    AddState(std::make_unique<FSMAnyState>(this));
    running = false;
}

void FSMManager::Start() {
    FSMStateBase* enter = GetState(Enter);
    if (!enter) {
        Engine::Log::Error("FSMManager can't start: no \"Enter\" state (Init was not called)");
        return;
    }
    // Values set before Start are lost here, so a caller has to set them afterwards.
    for (auto& [name, parameter] : parameters) parameter->Reset();
    // Enter is entered directly and not through SwitchState, so a restart adds no " => Enter" to
    // the trace.
    curState = enter;
    curState->running = true;
    curState->OnEnter();
    running = true;
}

void FSMManager::Stop() {
    Engine::Log::Info("{}", log);
    running = false;
}

void FSMManager::AddLog(std::string_view text) { log.append(text); }

// Gives null both for an unknown name and for a parameter of another kind, which is why the
// setters report the two with one message.
template <class T>
T* FSMManager::Find(const std::string& name) const {
    auto it = parameters.find(name);
    return it == parameters.end() ? nullptr : dynamic_cast<T*>(it->second.get());
}

void FSMManager::ReportMissing(const std::string& name) {
    Engine::Log::Error("FSMManager can't find param {} or type error.", name);
}

void FSMManager::SetInt(const std::string& name, int value) {
    if (auto* p = Find<FSMIntParameter>(name)) p->Set(value);
    else ReportMissing(name);
}

void FSMManager::SetFloat(const std::string& name, float value) {
    if (auto* p = Find<FSMFloatParameter>(name)) p->Set(value);
    else ReportMissing(name);
}

void FSMManager::SetBool(const std::string& name, bool value) {
    if (auto* p = Find<FSMBoolParameter>(name)) p->Set(value);
    else ReportMissing(name);
}

void FSMManager::SetTrigger(const std::string& name) {
    if (auto* p = Find<FSMTriggerParameter>(name)) p->Set();
    else ReportMissing(name);
}

void FSMManager::ResetTrigger(const std::string& name) {
    if (auto* p = Find<FSMTriggerParameter>(name)) p->Reset();
    else ReportMissing(name);
}

// The order matters. The trace is extended first, so that a state which stops the machine on entry
// is already in the logged text. The running flag is raised before OnEnter, so that a state can
// clear it there and count as finished at once.
void FSMManager::SwitchState(FSMStateBase* toState) {
    if (!toState) return;
    AddLog(" => " + toState->name);
    if (curState) curState->OnExit();
    curState = toState;
    curState->running = true;
    curState->OnEnter();
}

void FSMManager::OnUpdate(float deltaTime) {
    if (!running || !curState) return;
    curState->OnUpdate(deltaTime);
    // The state's own OnUpdate may have stopped the machine, so running is tested again.
    if (!running || !curState->IsFinished()) return;

    FSMStateBase* any = GetState(AnyState);
    // Index loops: a state's OnEnter may add transitions, which would move a vector's elements.
    for (std::size_t i = 0; any && i < transitions.size(); ++i) {
        FSMTransition* t = transitions[i].get();
        // The origin is compared first because Result can consume a trigger; testing edges of
        // other states would use up their triggers.
        if (t->fromState == any && t->Result()) {
            SwitchState(t->toState);
            break;
        }
    }
    // Entering "Exit" (or a state that stopped the machine) ends the step.
    if (!running) return;

    for (std::size_t i = 0; i < transitions.size(); ++i) {
        FSMTransition* t = transitions[i].get();
        // Returning at the first edge that holds leaves the triggers of later edges set.
        if (t->fromState == curState && t->Result()) {
            SwitchState(t->toState);
            return;
        }
    }
}

FSMParameterBase* FSMManager::AddParameter(std::unique_ptr<FSMParameterBase> parameter) {
    if (!parameter) return nullptr;
    const std::string name = parameter->name();
    // try_emplace does not take the object when the name exists, so a refused parameter is
    // destroyed on return and the stored one keeps its address.
    auto [it, added] = parameters.try_emplace(name, std::move(parameter));
    if (!added) {
        Engine::Log::Error("FSMManager param {} already exists.", name);
        return nullptr;
    }
    return it->second.get();
}

FSMStateBase* FSMManager::AddState(std::unique_ptr<FSMStateBase> state) {
    if (!state) return nullptr;
    const std::string name = state->name;
    auto [it, added] = states.try_emplace(name, std::move(state));
    if (!added) {
        // Replacing would leave the transitions that point at the old state dangling.
        Engine::Log::Error("FSMManager state {} already exists.", name);
        return nullptr;
    }
    // Overrides whatever manager the state was constructed with.
    it->second->manager = this;
    return it->second.get();
}

// Compares the address as well as the name, so a state of another machine with the same name is
// refused.
bool FSMManager::OwnsState(const FSMStateBase* state) const {
    if (!state) return false;
    auto it = states.find(state->name);
    return it != states.end() && it->second.get() == state;
}

FSMTransition* FSMManager::AddTransition(std::unique_ptr<FSMTransition> transition) {
    if (!transition) return nullptr;
    if (!OwnsState(transition->fromState) || !OwnsState(transition->toState)) {
        Engine::Log::Error("FSMManager transition {} => {} names a state this machine does not hold.",
                           transition->fromState ? transition->fromState->name : std::string("null"),
                           transition->toState ? transition->toState->name : std::string("null"));
        return nullptr;
    }
    transitions.push_back(std::move(transition));
    // Growth of the vector moves the owning pointers, not the transitions, so the returned address
    // stays valid until the graph is emptied.
    return transitions.back().get();
}

FSMParameterBase* FSMManager::GetParameter(const std::string& name) const {
    auto it = parameters.find(name);
    return it == parameters.end() ? nullptr : it->second.get();
}

FSMStateBase* FSMManager::GetState(const std::string& name) const {
    auto it = states.find(name);
    return it == states.end() ? nullptr : it->second.get();
}

}  // namespace Norvane
