/*
 * Runs the basic scene steps. A step that needs an object gets its path from the template,
 * resolves it to a reference when it first runs, and acts on that. Switching, animating and
 * blocking finish inside InstantExecute, while the fade is a routine that ends with offset 0.
 */
#include "rooms/SceneActions.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Properties.h"
#include "engine/Tween.h"
#include "engine/media/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "ui/panels/UIMgr.h"

namespace Norvane {

void ActiveAction::VisitProperties(Engine::PropertyVisitor& visitor) {
    // The template's "target" fills the path string, not the reference of that name.
    visitor.Field("target", targetPath_);
    visitor.Field("active", active);
}

bool ActiveAction::InstantExecute(Engine::GameObject*, const ActionList&, int) {
    // A reference that is already set wins over the path, and a failed lookup is tried again on
    // the next run.
    if (!target && !targetPath_.empty()) target = ResolvePath(this, targetPath_);
    if (Engine::GameObject* go = target.Get()) go->SetActive(active);
    return true;
}

void AnimationAction::VisitProperties(Engine::PropertyVisitor& visitor) {
    visitor.Field("animator", animatorPath_);
    visitor.Field("animStateName", animStateName);
}

bool AnimationAction::InstantExecute(Engine::GameObject*, const ActionList&, int) {
    if (!animator && !animatorPath_.empty())
        if (Engine::GameObject* go = ResolvePath(this, animatorPath_)) animator = go->GetComponent<Engine::Animator>();
    // A missing animator is only logged; the step still counts as done.
    if (Engine::Animator* a = animator.Get()) a->Play(animStateName);
    else Engine::Log::Error("AnimationAction's animator is null");
    return true;
}

void BlockAction::VisitProperties(Engine::PropertyVisitor& visitor) {
    visitor.Enum("level", level);
}

bool BlockAction::InstantExecute(Engine::GameObject*, const ActionList&, int) {
    UIMgr::OpenPanel("BlockPanel", level);
    return true;
}

void FadeAction::VisitProperties(Engine::PropertyVisitor& visitor) {
    visitor.Field("canvasGroup", groupPath_);
    visitor.Field("duration", duration);
    visitor.Field("endValue", endValue);
}

Engine::Routine FadeAction::Execute(Engine::Ref<Engine::GameObject>, ActionList, int, StepResult& result) {
    if (!canvasGroup && !groupPath_.empty())
        if (Engine::GameObject* go = ResolvePath(this, groupPath_)) canvasGroup = go->GetComponent<Engine::CanvasGroup>();
    if (Engine::CanvasGroup* group = canvasGroup.Get()) {
        Engine::TweenRef fade = Engine::UiTweens::Fade(group, endValue, duration).SetTarget(group);
        // Polls the tween instead of counting duration, so the list goes on as soon as the tween
        // stops being active.
        co_await Engine::WaitUntil([fade] { return !fade.IsActive(); });
    }
    co_await result.Yield(0);
}

}  // namespace Norvane
