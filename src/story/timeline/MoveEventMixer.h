#pragma once
// The mixer of the move-event track: it keeps the director that plays the graph and does
// nothing else.
#include "engine/Ref.h"
#include "engine/media/PlayableBehaviour.h"
#include "engine/media/PlayableDirector.h"

namespace Norvane::TimelineEvents {

class MoveEventMixer : public Engine::PlayableBehaviour {
public:
    Engine::Ref<Engine::PlayableDirector> director;

    void OnGraphStart(const Engine::FrameInfo& info) override { director = info.director; }
};

}  // namespace Norvane::TimelineEvents
