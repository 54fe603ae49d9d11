#pragma once
// One playable entry of a TimeLineController: the name Play knows it by and its director.
#include "engine/Ref.h"
#include "engine/media/PlayableDirector.h"

#include <string>

namespace Norvane {

struct TimeLineControllerHelp {
    std::string animationName;
    Engine::Ref<Engine::PlayableDirector> playableDirector;
};

}  // namespace Norvane
