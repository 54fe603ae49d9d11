#pragma once
// A send-text clip (track kind "TimelineEventSendTextTrack"): when the clip starts, the first
// component of the target object, in component order, that offers ShowText (IShowTextTarget)
// is found again and called with (docId, true); when the clip stops or pauses, that component,
// if it is still alive, is called with (docId, false). A target without such a component, or no
// target, shows nothing. Clip values: "docId".
#include "engine/Ref.h"
#include "engine/media/PlayableBehaviour.h"

#include <string_view>

namespace Engine {
class Component;
class GameObject;
}  // namespace Engine

namespace Norvane {
class IShowTextTarget;
}

namespace Norvane::TimelineEvents {

class TimelineEventSendTextBehaviour : public Engine::PlayableBehaviour {
public:
    static constexpr std::string_view methodName = "ShowText";

    int docId = 0;
    Engine::Ref<Engine::GameObject> TrackTargetObject;
    // The component searched last and, when it offers the operation, the operation itself.
    Engine::Ref<Engine::Component> targetBehaviour;
    IShowTextTarget* methodInfo = nullptr;

    void OnGraphStart(const Engine::FrameInfo& info) override;
    void OnBehaviourPlay(const Engine::FrameInfo& info) override;
    void OnBehaviourPause(const Engine::FrameInfo& info) override;
    void VisitProperties(Engine::PropertyVisitor& v) override;
};

}  // namespace Norvane::TimelineEvents
