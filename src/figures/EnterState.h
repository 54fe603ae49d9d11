#pragma once
// The animator state behaviour of a character animator's entry state: it restores the posture
// ("Status") remembered for its character and forces the change ("ForceChange"). The postures
// are shared by every animator of the process: ChangeState stores the posture that a
// character's next entry restores. Value: "charId".
#include "engine/media/Animator.h"

#include <map>

namespace Norvane {

class EnterState : public Engine::StateMachineBehaviour {
public:
    static constexpr const char* kTypeName = "EnterState";

    int charId = 0;

    static int InitStatus;
    // Character id -> remembered posture (-1: none yet).
    static std::map<int, int>& charDic();
    // Back to {1: -1, 2: -1, 3: -1} (logged); InitStatus keeps its value.
    static void Init();

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    void VisitProperties(Engine::PropertyVisitor& visitor) override;
};

}  // namespace Norvane
