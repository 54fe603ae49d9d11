/*
 * Gives the prize display a delayed exit: a backdrop tap fires the animation trigger and schedules
 * the close, and OnClose cancels what is still scheduled.
 */
#include "festivals/temple/TempleLampRewardDisplayPanel.h"

#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/media/Animator.h"
#include "engine/Tween.h"
#include "ui/panels/PanelRegistry.h"

namespace Norvane {

NORVANE_REGISTER_PANEL(TempleLampRewardDisplayPanel)

void TempleLampRewardDisplayPanel::InitUI(const UIDataPtr& data) {
    ActivityRewardDisplayPanel::InitUI(data);
    animator = gameObject()->GetComponent<Engine::Animator>();
}

void TempleLampRewardDisplayPanel::OncoverClick() {
    if (Engine::Animator* a = animator.Get()) a->SetTrigger("exit");
    // The call captures a bare `this`, so it is targeted at the panel: OnClose can then drop it if
    // the panel closes sooner by another way.
    Engine::Delay(kExitSeconds, [this] { CloseSelf(true); }, Engine::DelayOptions().Target(this));
}

void TempleLampRewardDisplayPanel::OnClose() {
    ActivityRewardDisplayPanel::OnClose();
    Engine::KillDelayedTarget(this);
    Engine::Tweens::KillTarget(gameObject(), false);
}

void TempleLampRewardDisplayPanel::ClearUIComponents() {
    ActivityRewardDisplayPanel::ClearUIComponents();
    animator.Reset();
}

}  // namespace Norvane
