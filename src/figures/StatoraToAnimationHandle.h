#pragma once
// The animator state behaviour that plays a figure's skeletal animation when its state is
// entered: the animation of the state's name on the track of the layer's index, or a weighted
// random sequence. Listed in a controller as "StatoraToAnimationHandle" with its values:
//   "loop", "breakLast", "randomAnimation", "mix" (0.5), "randomMix" (0.2),
//   "weightNames" and "weights" (one candidate per index of the two lists).
#include "engine/Ref.h"
#include "engine/media/Animator.h"
#include "figures/SkeletonAnimationWeight.h"

#include <vector>

namespace Norvane {

class SkeletonAnimationHandle;

class StatoraToAnimationHandle : public Engine::StateMachineBehaviour {
public:
    static constexpr const char* kTypeName = "StatoraToAnimationHandle";

    // Plain state: whether its animation loops. Random state: whether a pick follows each pick.
    bool loop = false;
    // True: the animation replaces the track's current one at once; false: it is queued.
    bool breakLast = false;
    bool randomAnimation = false;
    float mix = 0.5f;
    float randomMix = 0.2f;
    std::vector<SkeletonAnimationWeight> skeletonAnimationWeights;
    Engine::Ref<SkeletonAnimationHandle> animationHandle;
    bool initialized = false;

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& state, int layer) override;
    void VisitProperties(Engine::PropertyVisitor& visitor) override;
};

}  // namespace Norvane
