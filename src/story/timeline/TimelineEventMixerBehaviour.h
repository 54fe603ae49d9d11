#pragma once
// The mixer of the bubble, send-text, transition and method-call tracks: it adds nothing; the
// clips act on their own.
#include "engine/media/PlayableBehaviour.h"

namespace Norvane::TimelineEvents {

class TimelineEventMixerBehaviour : public Engine::PlayableBehaviour {};

}  // namespace Norvane::TimelineEvents
