#pragma once
// The animator state behaviour that sets the posture a character's next entry state restores.
// Values: "charId", "changeState" (-1).
#include "engine/media/Animator.h"

namespace Norvane {

class ChangeState : public Engine::StateMachineBehaviour {
public:
    static constexpr const char* kTypeName = "ChangeState";

    int charId = 0;
    int changeState = -1;

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    void VisitProperties(Engine::PropertyVisitor& visitor) override;
};

}  // namespace Norvane
