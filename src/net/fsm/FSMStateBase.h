#pragma once
// A state of a state machine, and the three built-in states every machine has.
//
// A state is busy while `running` is true; the machine tests no transition (not even one from
// the any-state) until the state sets it to false. Entering a state sets `running` true again
// before OnEnter runs.
#include <string>

namespace Norvane {

class FSMManager;

class FSMStateBase {
public:
    FSMStateBase(std::string name, FSMManager* manager) : name(std::move(name)), manager(manager) {}
    virtual ~FSMStateBase() = default;
    FSMStateBase(const FSMStateBase&) = delete;
    FSMStateBase& operator=(const FSMStateBase&) = delete;

    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual void OnUpdate(float deltaTime) { (void)deltaTime; }

    bool IsFinished() const { return !running; }

    std::string name;       // the key the machine stores the state under
    FSMManager* manager;    // the machine that owns the state
    bool running = true;    // busy; set false once the state's work is done
};

// "Enter": where every start begins; done at once.
class FSMEnterState : public FSMStateBase {
public:
    explicit FSMEnterState(FSMManager* manager);
    void OnEnter() override { running = false; }
};

// "Exit": done at once and stops the machine.
class FSMExitState : public FSMStateBase {
public:
    explicit FSMExitState(FSMManager* manager);
    void OnEnter() override;
};

// "AnyState": never entered; the source of transitions that may fire from whichever state is
// current (once that state has finished).
class FSMAnyState : public FSMStateBase {
public:
    explicit FSMAnyState(FSMManager* manager);
    void OnEnter() override { running = false; }
};

}  // namespace Norvane
