#pragma once
// A state machine of animation states, as state: which state each layer is in, how far it has
// played, and which parameters select the next one. Nothing is drawn; states advance on the
// scaled frame time (times speed), take their transitions, call their state behaviours and fire
// their events on the object's components.
//
// The controller is content, a JSON text found by resource path ("controller" of a template):
//   { "parameters": [ { "name": "go", "type": "Trigger" },            // Float, Int, Bool, Trigger
//                     { "name": "Status", "type": "Int", "default": 0 } ],
//     "layers": [ {
//       "name": "Base Layer", "weight": 1, "defaultState": "Idle",   // default: the first state
//       "states": [ {
//           "name": "Idle", "length": 2, "loop": true, "speed": 1, "tag": "",
//           "clip": "Animations/idle",              // optional clip metadata: length, loop, events
//           "events": [ { "normalizedTime": 0.5, "function": "OnStep", "string": "", "float": 0, "int": 0 } ],
//           "behaviours": [ { "type": "IdleState", "values": { "minTime": 2 } } ],
//           "transitions": [ { "to": "Run", "hasExitTime": false, "exitTime": 1, "duration": 0,
//                              "offset": 0, "conditions": [ { "parameter": "go", "mode": "If" } ] } ] } ],
//       "anyStateTransitions": [ ... same form, plus "canTransitionToSelf" ... ] } ] }
// Condition modes: If, IfNot (bools and triggers), Greater, Less (floats and ints), Equals,
// NotEqual (ints). A state's length comes from "length", else from its clip, else it is
// kDefaultStateLength. A controller that cannot be found or read is one layer with one empty
// state of length 0 (and an error in the log).
//
// Per frame and layer: the state (and a transition's destination) advance, events whose time
// was reached fire, a finished transition completes (exit of the old state), then the first
// transition whose conditions hold is taken (triggers it tests are consumed): at once when its
// duration is 0, else as a cross-fade during which the old state stays current. Finally the
// state behaviours' OnStateUpdate run.
#include "engine/Component.h"

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Animator;

struct AnimatorStateInfo {
    int shortNameHash = 0;
    int fullPathHash = 0;  // hash of "<layer name>.<state name>"
    int tagHash = 0;
    float normalizedTime = 0;  // played lengths: 1.5 is half-way through the second loop
    float length = 0;          // seconds
    float speed = 1;
    bool loop = false;

    bool IsName(std::string_view name) const;  // short name or full path
    bool IsTag(std::string_view tag) const;
};

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

// Code run when an animator enters, stays in and leaves a state. Behaviours are either listed
// by type name in the controller (the type registered with Register, its values read through
// VisitProperties) or attached by code (Animator::AddBehaviour).
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void VisitProperties(PropertyVisitor& /*visitor*/) {}

    using Factory = std::unique_ptr<StateMachineBehaviour> (*)();
    // Registering a name twice keeps the first.
    static bool Register(std::string_view typeName, Factory factory);
    static std::unique_ptr<StateMachineBehaviour> Create(std::string_view typeName);
};

class Animator final : public Component {
public:
    static constexpr float kDefaultStateLength = 1.0f;
    // Play's default time: keep a state that is already playing, else start it at 0.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    Animator();
    ~Animator() override;

    // The animator's name hash (CRC-32 of the text, as a signed int; 0 for "").
    static int StringToHash(std::string_view name);

    // Loads the controller at the resource path (see above) and starts every layer in its
    // default state. "" leaves the animator without a controller (one empty state).
    void SetController(std::string_view resourcePath);
    const std::string& controller() const { return controllerPath_; }
    // False when the controller was not found or not read (the empty stand-in runs).
    bool hasController() const;

    // Switches the layer (-1: the first layer that has the state) to the state at once.
    // normalizedTime kKeepTime keeps a state that is already current, else starts at 0.
    // False (and a warning) when there is no such state.
    bool Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
    bool Play(int stateHash, int layer = -1, float normalizedTime = kKeepTime);
    // Cross-fades into the state over normalizedDuration × the current state's length.
    bool CrossFade(std::string_view stateName, float normalizedDuration, int layer = -1,
                   float normalizedTimeOffset = kKeepTime);
    bool CrossFade(int stateHash, float normalizedDuration, int layer = -1, float normalizedTimeOffset = kKeepTime);
    bool CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer = -1, float fixedTimeOffset = 0);

    // Parameters. Setting or reading an unknown name, or one of another type, does nothing
    // (getters return 0 / false); it is noted at debug level.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetInt(std::string_view name, int value) { SetInteger(name, value); }
    int GetInt(std::string_view name) const { return GetInteger(name); }
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    bool HasParameter(std::string_view name) const;
    // True while a trigger is set and not yet consumed.
    bool IsTriggerSet(std::string_view name) const;

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The destination of the layer's cross-fade (an empty info when none runs).
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    bool HasState(int layer, int stateHash) const;

    int layerCount() const;
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(std::string_view name) const;  // -1 when none
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);  // clamped to 0..1

    float speed() const { return speed_; }
    void SetSpeed(float speed);

    // Back to the default states with the parameters' default values.
    void Rebind();

    // Attaches a behaviour to a state; nullptr when the layer has no such state.
    template <class T, class... A>
    T* AddBehaviour(std::string_view stateName, int layer = 0, A&&... args) {
        auto b = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = b.get();
        return AttachBehaviour(stateName, layer, std::move(b)) ? raw : nullptr;
    }
    template <class T>
    T* GetBehaviour() const {
        for (StateMachineBehaviour* b : Behaviours())
            if (auto* t = dynamic_cast<T*>(b)) return t;
        return nullptr;
    }
    std::vector<StateMachineBehaviour*> Behaviours() const;
    bool AttachBehaviour(std::string_view stateName, int layer, std::unique_ptr<StateMachineBehaviour> behaviour);

    // Advances every layer by `seconds` of animation time (before speed); the frame update
    // calls it with the frame's scaled time.
    void Advance(float seconds);

    void VisitProperties(PropertyVisitor& visitor) override;
    void OnPropertiesChanged() override;

    struct Impl;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void EnsureStarted();

    std::shared_ptr<Impl> impl_;  // shared so a callback that replaces it cannot free it mid-step
    std::string controllerPath_;
    float speed_ = 1;
    bool entered_ = false;  // the current states' behaviours had their OnStateEnter
};

}  // namespace Engine
