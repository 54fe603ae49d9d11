/*
 * Runs a list of steps as one coroutine and calls back when it ends. Object paths read as
 * properties are turned into step references once, on Awake or at the latest on Execute. Run then
 * walks the list by index, taking instant steps in place and waiting for the others, whose result
 * moves the index. Cancel and Run share the flags isExecuting and cancelExecution.
 */
#include "rooms/ActionsAction.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Properties.h"
#include "ui/panels/QUIManager.h"
#include "ui/panels/UIMgr.h"

namespace Norvane {

void ActionsAction::VisitProperties(Engine::PropertyVisitor& visitor) { visitor.Field("actions", actionPaths_); }

void ActionsAction::Awake() { ResolveActions(); }

void ActionsAction::ResolveActions() {
    // Without pending paths the list is left alone, so steps put into actions directly by code
    // survive each Execute.
    if (actionPaths_.empty()) return;
    actions.clear();
    for (const std::string& path : actionPaths_) {
        Engine::GameObject* go = IAction::ResolvePath(this, path);
        actions.emplace_back(go ? go->GetComponent<IAction>() : nullptr);  // an unknown path stays an empty entry
    }
    // Clearing the paths makes a second call do nothing; otherwise each Execute would rebuild the
    // list.
    actionPaths_.clear();
}

void ActionsAction::Execute(Engine::GameObject* target, std::function<void()> callback) {
    ResolveActions();
    isExecuting = true;
    Engine::Routine run = Run(Engine::Ref<ActionsAction>(this), Engine::Ref<Engine::GameObject>(target), std::move(callback));
    if (QUIManager* host = QUIManager::Instance()) host->StartCoroutine(std::move(run));
    else StartCoroutine(std::move(run));
}

void ActionsAction::Cancel() {
    // Ignored while idle. During a run the flag is read in the loop condition, before the next
    // step starts.
    if (isExecuting) cancelExecution = true;
}

void ActionsAction::CalledByEditor() { UIMgr::OpenPanel("BackyardGardenPanel", UILevel::Level2); }

Engine::Routine ActionsAction::Run(Engine::Ref<ActionsAction> self, Engine::Ref<Engine::GameObject> target,
                                   std::function<void()> callback) {
    self->isExecuting = true;
    self->cancelExecution = false;
    int i = 0;
    while (self && i < static_cast<int>(self->actions.size()) && !self->cancelExecution) {
        Engine::Ref<IAction> step = self->actions[i];
        if (!step) {
            ++i;
            continue;
        }
        self->executingIndex = i;
        int offset = 0;
        if (!step->InstantExecute(target.Get(), self->actions, i)) {
            StepResult result;
            co_await step->Execute(target, self->actions, i, result);
            // The list object may have been destroyed during the wait, so self is checked before
            // any member is touched.
            if (!self) co_return;
            if (!result.value) {
                Engine::Log::Error("[ ActionsAction:] step {} of {} ended without an offset; the run ends there", i,
                                   self->gameObject()->name());
                break;
            }
            offset = *result.value;
            i += offset;
            if (i >= static_cast<int>(self->actions.size())) break;
        }
        // With offset -1 at step 2, i is 1 here and becomes 2 again, a repeat; with -5 it is -3
        // and becomes 0.
        i = i < 0 ? 0 : i + 1;
    }
    if (!self) co_return;
    self->executingIndex = -1;
    self->isExecuting = false;
    if (callback) callback();
}

}  // namespace Norvane
