#pragma once
// A reference to one animation of a figure's skeleton data, by the animation's name (the name is
// also the name of the animator state that plays it), and the driver's entry that pairs a state
// name with its reference.
#include <string>

namespace Norvane {

struct AnimationReference {
    std::string animationName;
    bool operator==(const AnimationReference&) const = default;
};

struct StateNameToAnimationReference {
    std::string stateName;
    AnimationReference animation;
};

}  // namespace Norvane
