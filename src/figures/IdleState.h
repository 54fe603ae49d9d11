#pragma once
// The animator state behaviour of an idle posture: on entry it writes its posture to "Status",
// clears "ForceChange", optionally puts the character at its default place, and draws a wait
// between minTime and maxTime (real time). When the wait is over it either moves on to
// Idle_NextIdx (once) or fires one random relax trigger; an event sender relays the choice on the
// event bus (OnAnimEventTrigger) to the AnimEventReceivers of other animators. While
// FirstPriorityTimeline is set and the animator's "Timeline" is true, it waits.
//
// Values: "Id", "Idle_Idx", "Idle_NextIdx" (-1), "relaxs", "SetPos" (true), "defaultPos",
// "defaultRot", "minTime", "maxTime", "FirstPriorityTimeline", "IsEventSender".
#include "engine/Math.h"
#include "engine/media/Animator.h"

#include <string>
#include <vector>

namespace Norvane {

class IdleState : public Engine::StateMachineBehaviour {
public:
    static constexpr const char* kTypeName = "IdleState";

    int Id = 0;
    int Idle_Idx = 0;
    int Idle_NextIdx = -1;
    std::vector<std::string> relaxs;
    bool SetPos = true;
    Engine::Vector3 defaultPos;
    Engine::Vector3 defaultRot;
    float minTime = 0;
    float maxTime = 0;
    bool FirstPriorityTimeline = false;
    bool IsEventSender = false;
    float duration = 0;
    float waitTime = 0;
    std::string triggerName;
    bool IsOver = false;

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    void VisitProperties(Engine::PropertyVisitor& visitor) override;
};

}  // namespace Norvane
