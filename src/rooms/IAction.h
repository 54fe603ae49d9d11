#pragma once
// One step of a scene object's scripted effect (see ActionsAction). A step either does all its
// work in InstantExecute (returns true) or runs Execute as a routine that reports, through its
// StepResult, an offset into the list: 0 goes on with the next step, -1 repeats this one, an
// offset before the first step restarts the list, one past the end finishes the run.
//
//   Engine::Routine Execute(...) override {
//       co_await Engine::WaitSeconds(1);
//       co_await result.Yield(0);     // the offset; holds the step for one frame
//   }
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Norvane {

class IAction;
using ActionList = std::vector<Engine::Ref<IAction>>;

// The last offset a step's routine yielded; none until it yields.
struct StepResult {
    std::optional<int> value;
    Engine::NextFrame Yield(int offset) {
        value = offset;
        return {};
    }
};

class IAction : public Engine::Component {
public:
    // True when the step has done all its work in the call. Base: does nothing, false.
    virtual bool InstantExecute(Engine::GameObject* target, const ActionList& actions, int index);
    // The step as a routine. Base: yields 0 once. The list and target are copied into the routine.
    virtual Engine::Routine Execute(Engine::Ref<Engine::GameObject> target, ActionList actions, int index,
                                    StepResult& result);

    // The object at `path` below `from`'s object, else below its scene root; none for an empty path.
    static Engine::GameObject* ResolvePath(const Engine::Component* from, const std::string& path);
};

}  // namespace Norvane
