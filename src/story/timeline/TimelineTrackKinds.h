#pragma once
// The story's custom timeline tracks, registered with the engine under the names content gives
// a track's "type" (and, for the simple kind, a clip's "behaviour" on the generic track):
//
//   "TimelineEventBubbleTrack"    TimelineEventBubbleBehaviour      speech bubble on the target
//   "TimelineEventSendTextTrack"  TimelineEventSendTextBehaviour    ShowText on the target
//   "TimelineEventTransitionTrack" TimelineEventTransitionBehaviour carries a timeline name
//   "TimelineEventTrack"          TimelineEventBehaviour            a registered operation
//   "MoveEventTrack"              MoveEventBehavior, MoveEventMixer carries an action name
//   "LightTrack"                  LightBehaviour, LightMixerBehaviour  blends a scene light
//   "SimpleBehaviour"             SimpleBehaviour (generic track)   logs its message
//
// The first four kinds mix with TimelineEventMixerBehaviour, which adds nothing. A clip's
// "values" fill its behaviour's fields; the four target kinds take their target from the object
// the director binds to the track's output.
namespace Norvane {

class TimelineTrackKinds {
public:
    static constexpr const char* Bubble = "TimelineEventBubbleTrack";
    static constexpr const char* SendText = "TimelineEventSendTextTrack";
    static constexpr const char* Transition = "TimelineEventTransitionTrack";
    static constexpr const char* MethodCall = "TimelineEventTrack";
    static constexpr const char* MoveEvent = "MoveEventTrack";
    static constexpr const char* Light = "LightTrack";
    static constexpr const char* Simple = "SimpleBehaviour";

    // Idempotent.
    static void Register();
};

}  // namespace Norvane
