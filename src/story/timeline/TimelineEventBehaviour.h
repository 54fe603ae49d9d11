#pragma once
// A method-call clip (track kind "TimelineEventTrack"): when the clip starts it calls one
// operation of a component of the target object (the track's binding), named by HandlerKey as
// "<full class name>.<operation>" among the operations code registered (TimelineEventHandlers).
//
// Finding the operation, at each clip start: the one found before is used again while the key
// is the same (and names something); an empty key, "none" in any letter case, or a key without
// a point is no operation. Otherwise the key splits at its last point; an empty class or
// operation name fails ("Unable to parse callback method: <key>"), so does a missing target
// ("No target set for key <key>") and a class that no component of the target is, in component
// order ("Unable to find target behaviour: key <key> typename <class>"); a failure calls nothing.
// Among the class's operations the first of that name that takes one argument when
// IsMethodWithParam is set, none otherwise, is the one called.
//
// The argument is ArgValue converted to the operation's parameter: the text itself, or the text
// read as a float, an integer (also for an enumeration) or a bool, 0 (false) when it does not
// read as one; a parameter of any other kind calls nothing ("Could not parse argument value
// <text> for method <name>. Ignoring"). A failure thrown by the operation is logged ("Exception
// while executing timeline event <name> <what>"). Stopping or pausing the clip does nothing.
//
// Clip values: "HandlerKey", "IsMethodWithParam", "InvokeEventsInEditMode", "ArgValue".
#include "engine/Ref.h"
#include "engine/media/PlayableBehaviour.h"
#include "story/timeline/EventInvocationInfo.h"

#include <optional>
#include <string>

namespace Engine {
class GameObject;
}

namespace Norvane::TimelineEvents {

class TimelineEventBehaviour : public Engine::PlayableBehaviour {
public:
    std::string HandlerKey;
    bool IsMethodWithParam = false;
    bool InvokeEventsInEditMode = false;  // the game always runs here, so clips always act
    Engine::Ref<Engine::GameObject> TargetObject;
    std::string ArgValue;
    std::optional<EventInvocationInfo> invocationInfo;

    void OnGraphStart(const Engine::FrameInfo& info) override;
    void OnBehaviourPlay(const Engine::FrameInfo& info) override;
    void VisitProperties(Engine::PropertyVisitor& v) override;

private:
    // Finds the operation for HandlerKey (invocationInfo, or none).
    void UpdateDelegates();
    void Invoke(const EventInvocationInfo& info);
};

}  // namespace Norvane::TimelineEvents
