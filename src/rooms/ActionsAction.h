#pragma once
// A scene object's scripted effect: a list of IAction steps run one after another on the
// process-wide routine host, so the run goes on when the list's own object is switched off.
// Execute runs synchronously up to the first step that has to wait: an empty list, or one of
// instant steps only, has finished and called back before Execute returns. After the step at i
// with offset r the next step is i + r + 1 (below 0: step 0; at or past the end: finished).
// Empty entries are skipped. Cancel stops the run at the next step boundary; the running step
// ends on its own and the run still finishes with its callback. A step whose routine ends
// without yielding an offset is a content fault: the run logs it and finishes (callback
// included) rather than hang in the running state. A run whose list object is destroyed ends
// without its callback.
//
// Template: "actions" lists the steps' object paths (from this object, else from the scene root);
// each path's object gives its IAction component.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "rooms/IAction.h"

#include <functional>
#include <string>
#include <vector>

namespace Norvane {

class ActionsAction : public Engine::Component {
public:
    static constexpr const char* TypeName = "ActionsAction";

    ActionList actions;
    int executingIndex = -1;
    bool isExecuting = false;
    bool cancelExecution = false;

    void Execute(Engine::GameObject* target, std::function<void()> callback);
    void Cancel();
    // The scene editor's shortcut: opens the garden screen.
    void CalledByEditor();

    void VisitProperties(Engine::PropertyVisitor& visitor) override;

protected:
    void Awake() override;

private:
    static Engine::Routine Run(Engine::Ref<ActionsAction> self, Engine::Ref<Engine::GameObject> target,
                               std::function<void()> callback);
    void ResolveActions();

    std::vector<std::string> actionPaths_;
};

}  // namespace Norvane
