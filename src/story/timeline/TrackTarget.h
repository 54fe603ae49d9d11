#pragma once
// The target of a track that acts on a scene object: the object the playing director binds to
// the track's output, taken when the director builds the timeline's graph; none when nothing is
// bound or the binding is not a scene object.
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/media/PlayableBehaviour.h"

namespace Norvane::TimelineEvents {

inline Engine::Ref<Engine::GameObject> TrackTarget(const Engine::FrameInfo& info) {
    return Engine::Ref<Engine::GameObject>(dynamic_cast<Engine::GameObject*>(info.binding));
}

}  // namespace Norvane::TimelineEvents
