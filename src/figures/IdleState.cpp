/*
 * Runs an idle state that, after a random wait, either moves on to a fixed next status or plays
 * one random relax trigger. OnStateEnter resets the per-entry fields and draws the wait, and
 * OnStateUpdate acts once it has passed. IsOver and a filled triggerName both mean that this entry
 * has done its part.
 */
#include "figures/IdleState.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/Random.h"
#include "engine/Time.h"

#include <cstdint>

namespace Norvane {

void IdleState::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    IsOver = false;
    triggerName.clear();
    animator.SetBool("ForceChange", false);
    animator.SetInteger("Status", Idle_Idx);
    // `duration` holds the moment the wait began, not a length of time.
    duration = static_cast<float>(Engine::Time::realtimeSinceStartup());
    if (SetPos) {
        Engine::Transform* t = animator.transform();
        t->SetPosition(defaultPos);
        t->SetRotation(Engine::Quaternion::Euler(defaultRot));
    }
    waitTime = Engine::Random::Range(minTime, maxTime);
}

void IdleState::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    // The clock keeps running during a timeline: entered at 10 with a wait of 5 and held until 20,
    // the state acts on its first update after that.
    if (IsOver || (FirstPriorityTimeline && animator.GetBool("Timeline"))) return;
    const float now = static_cast<float>(Engine::Time::realtimeSinceStartup());
    if (now - duration < waitTime) return;
    // A next status takes precedence, so `relaxs` matters only when this is -1.
    if (Idle_NextIdx != -1) {
        IsOver = true;
        animator.SetInteger("Status", Idle_NextIdx);
        animator.SetBool("ForceChange", true);
        if (IsEventSender)
            QEventSystem::SendEvent(GameSystemEvents::OnAnimEventTrigger, {static_cast<std::int32_t>(Idle_NextIdx)});
        return;
    }
    // A filled triggerName blocks a second relax until the state is entered again.
    if (!triggerName.empty() || relaxs.empty()) return;
    triggerName = relaxs[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(relaxs.size())))];
    if (triggerName.empty()) {
        // An empty relax name: wait once more.
        duration = now;
        return;
    }
    // Listeners get the trigger name here, but the status number in the branch above.
    animator.SetTrigger(triggerName);
    if (IsEventSender) QEventSystem::SendEvent(GameSystemEvents::OnAnimEventTrigger, {triggerName});
}

void IdleState::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    animator.SetInteger("Status", 0);
}

void IdleState::VisitProperties(Engine::PropertyVisitor& v) {
    v.Field("Id", Id);
    v.Field("Idle_Idx", Idle_Idx);
    v.Field("Idle_NextIdx", Idle_NextIdx);
    v.Field("relaxs", relaxs);
    v.Field("SetPos", SetPos);
    v.Field("defaultPos", defaultPos);
    v.Field("defaultRot", defaultRot);
    v.Field("minTime", minTime);
    v.Field("maxTime", maxTime);
    v.Field("FirstPriorityTimeline", FirstPriorityTimeline);
    v.Field("IsEventSender", IsEventSender);
}

}  // namespace Norvane
