/*
 * Passes an animator's state entries and exits on to the SkeletonAnimationHandle found on or below
 * the animator's object. The first entry that finds the driver initialised keeps it, and later
 * entries skip the search. OnStateExit and the random branch of OnStateEnter depend on the same
 * two conditions and must change together.
 */
#include "figures/StatoraToAnimationHandle.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Properties.h"
#include "figures/SkeletonAnimationHandle.h"

#include <algorithm>
#include <string>

namespace Norvane {

void StatoraToAnimationHandle::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& state,
                                            int layer) {
    if (!initialized) {
        auto* driver = animator.gameObject()->GetComponentInChildren<SkeletonAnimationHandle>();
        if (!driver) return;
        animationHandle = driver;
        if (!driver->Inited) return;  // the figure is not initialised yet; the next entry tries again
        initialized = true;
    }
    // The search is not repeated once initialized is set, so a reference that yields null ends the
    // entry here.
    SkeletonAnimationHandle* driver = animationHandle.Get();
    if (!driver) return;
    // Random mode without candidates falls back to the animation named after the state.
    if (randomAnimation && !skeletonAnimationWeights.empty())
        driver->PlayRandomAnimation(state.shortNameHash, skeletonAnimationWeights, layer, *this);
    else
        driver->PlayAnimationForState(state.shortNameHash, layer, *this);
}

void StatoraToAnimationHandle::OnStateExit(Engine::Animator&, const Engine::AnimatorStateInfo& state, int layer) {
    // A plain entry started no random sequence, so its exit has nothing to stop.
    if (!randomAnimation || skeletonAnimationWeights.empty()) return;
    if (SkeletonAnimationHandle* driver = animationHandle.Get()) driver->StopRandomAnimation(state.shortNameHash, layer);
}

void StatoraToAnimationHandle::VisitProperties(Engine::PropertyVisitor& v) {
    v.Field("loop", loop);
    v.Field("breakLast", breakLast);
    v.Field("randomAnimation", randomAnimation);
    v.Field("mix", mix);
    v.Field("randomMix", randomMix);
    // The candidates travel as two parallel lists. They are filled from the current values first,
    // so a visitor that writes receives them.
    std::vector<std::string> names;
    std::vector<int> weights;
    for (const auto& w : skeletonAnimationWeights) {
        names.push_back(w.animationName);
        weights.push_back(w.weight);
    }
    v.Field("weightNames", names);
    v.Field("weights", weights);
    if (!v.reading()) return;
    if (names.size() != weights.size())
        Engine::Log::Warn("StatoraToAnimationHandle: {} weight names for {} weights; the extra ones are dropped",
                          names.size(), weights.size());
    // Pairs are rebuilt by index up to the shorter list: three names and two weights give two
    // candidates.
    skeletonAnimationWeights.clear();
    for (std::size_t i = 0; i < std::min(names.size(), weights.size()); ++i)
        skeletonAnimationWeights.push_back({names[i], weights[i], std::nullopt});
}

}  // namespace Norvane
