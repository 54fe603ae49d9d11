#pragma once
// A one-shot animation played between two animations of a figure: when a track plays `from` and
// a state asks for `to`, the track first plays `transition` once.
#include "figures/AnimationReference.h"

namespace Norvane {

struct AnimationTransition {
    AnimationReference from;
    AnimationReference to;
    AnimationReference transition;
};

}  // namespace Norvane
