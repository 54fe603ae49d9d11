#pragma once
// An animator state behaviour that marks a state as a sender of animation events; it does
// nothing itself.
#include "engine/media/Animator.h"

namespace Norvane {

class AnimEventSender : public Engine::StateMachineBehaviour {
public:
    static constexpr const char* kTypeName = "AnimEventSender";
};

}  // namespace Norvane
