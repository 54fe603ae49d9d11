#pragma once
// A small state machine driven by named parameters.
//
// A concrete machine derives from FSMManager and builds its graph in Init: it calls
// FSMManager::Init first (which makes the built-in states "Enter", "Exit" and "AnyState"), then
// adds its parameters, states and transitions. The owner calls Start and then OnUpdate with a
// time step as often as it likes; the machine has no clock of its own.
//
// One step: the current state's OnUpdate runs; while the state is busy nothing else happens.
// Once it has finished, the first any-state transition that holds is taken, then the first
// transition out of the (possibly new) current state that holds. Among transitions out of one
// state the one added first wins. A finished state with no transition that holds stays current
// and is tested again at the next step.
//
// `log` is the trace of the states passed ("Enter => Login => Exit"); Stop writes it to the
// engine log. Main thread only.
#include "net/fsm/FSMCondition.h"
#include "net/fsm/FSMParameter.h"
#include "net/fsm/FSMStateBase.h"
#include "net/fsm/FSMTransition.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Norvane {

class FSMManager {
public:
    static constexpr const char* Enter = "Enter";
    static constexpr const char* Exit = "Exit";
    static constexpr const char* AnyState = "AnyState";

    FSMManager() = default;
    virtual ~FSMManager() = default;
    FSMManager(const FSMManager&) = delete;
    FSMManager& operator=(const FSMManager&) = delete;

    // Empties the graph, makes the three built-in states and leaves the machine stopped.
    virtual void Init();
    // Resets every parameter, enters "Enter" and runs.
    virtual void Start();
    // Writes the trace to the log and stops; the current state is not exited.
    virtual void Stop();
    virtual void AddLog(std::string_view text);
    virtual bool IsRunning() const { return running; }

    // Parameter setters by name; an unknown name or a parameter of another kind is logged
    // ("FSMManager can't find param <name> or type error.") and changes nothing.
    void SetInt(const std::string& name, int value);
    void SetFloat(const std::string& name, float value);
    void SetBool(const std::string& name, bool value);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    void SwitchState(FSMStateBase* toState);
    void OnUpdate(float deltaTime);

    // ---- building the graph ----
    // Each returns the stored object, or null (logged) when the name is already taken.
    FSMParameterBase* AddParameter(std::unique_ptr<FSMParameterBase> parameter);
    FSMStateBase* AddState(std::unique_ptr<FSMStateBase> state);
    // Returns the stored transition, or null (logged) when it names a state of no machine.
    FSMTransition* AddTransition(std::unique_ptr<FSMTransition> transition);

    FSMParameterBase* GetParameter(const std::string& name) const;
    FSMStateBase* GetState(const std::string& name) const;
    FSMStateBase* CurrentState() const { return curState; }
    const std::string& Log() const { return log; }

    std::map<std::string, std::unique_ptr<FSMParameterBase>> parameters;
    std::map<std::string, std::unique_ptr<FSMStateBase>> states;
    std::vector<std::unique_ptr<FSMTransition>> transitions;  // in the order added
    bool running = false;
    FSMStateBase* curState = nullptr;
    std::string log = "Enter";

private:
    template <class T>
    T* Find(const std::string& name) const;
    static void ReportMissing(const std::string& name);
    bool OwnsState(const FSMStateBase* state) const;
};

}  // namespace Norvane
