/*
 * Connects the track names used in content to the C++ types that play them. Register hands the
 * engine a pair of types for each track kind: the behaviour run for a clip comes first, the mixer
 * for the track second, and their order matters. The target kinds share one mixer, while lights
 * and move events bring their own.
 */
#include "story/timeline/TimelineTrackKinds.h"

#include "engine/media/PlayableBehaviour.h"
#include "story/timeline/LightBehaviour.h"
#include "story/timeline/LightMixerBehaviour.h"
#include "story/timeline/MoveEventBehavior.h"
#include "story/timeline/MoveEventMixer.h"
#include "story/timeline/SimpleBehaviour.h"
#include "story/timeline/TimelineEventBehaviour.h"
#include "story/timeline/TimelineEventBubbleBehaviour.h"
#include "story/timeline/TimelineEventMixerBehaviour.h"
#include "story/timeline/TimelineEventSendTextBehaviour.h"
#include "story/timeline/TimelineEventTransitionBehaviour.h"

namespace Norvane {

void TimelineTrackKinds::Register() {
    using namespace TimelineEvents;
    using Engine::TimelineTracks;
    TimelineTracks::RegisterKind<TimelineEventBubbleBehaviour, TimelineEventMixerBehaviour>(Bubble);
    TimelineTracks::RegisterKind<TimelineEventSendTextBehaviour, TimelineEventMixerBehaviour>(SendText);
    TimelineTracks::RegisterKind<TimelineEventTransitionBehaviour, TimelineEventMixerBehaviour>(Transition);
    TimelineTracks::RegisterKind<TimelineEventBehaviour, TimelineEventMixerBehaviour>(MethodCall);
    TimelineTracks::RegisterKind<MoveEventBehavior, MoveEventMixer>(MoveEvent);
    TimelineTracks::RegisterKind<LightBehaviour, LightMixerBehaviour>(Light);
    // Registered as a behaviour without a mixer, since the generic track's clips name it
    // themselves; the factory returns a new instance on every call and passes its ownership to the
    // caller.
    TimelineTracks::RegisterBehaviour(Simple, [] { return std::unique_ptr<Engine::PlayableBehaviour>(new SimpleBehaviour()); });
}

}  // namespace Norvane
