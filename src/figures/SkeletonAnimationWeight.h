#pragma once
// One candidate of a weighted random animation sequence: a state name whose animation may be
// picked and its relative weight. The driver resolves the entry when a sequence starts.
#include "figures/AnimationReference.h"

#include <optional>
#include <string>

namespace Norvane {

struct SkeletonAnimationWeight {
    std::string animationName;
    int weight = 0;
    std::optional<StateNameToAnimationReference> stateNameToAnimationReference;
};

}  // namespace Norvane
