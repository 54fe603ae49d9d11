#pragma once
// A transition clip (track kind "TimelineEventTransitionTrack"): it carries the name of a
// timeline for the content and does nothing when it starts or stops. Clip values:
// "timeLineName".
#include "engine/GameObject.h"
#include "engine/Properties.h"
#include "engine/Ref.h"
#include "engine/media/PlayableBehaviour.h"
#include "story/timeline/TrackTarget.h"

#include <string>

namespace Norvane::TimelineEvents {

class TimelineEventTransitionBehaviour : public Engine::PlayableBehaviour {
public:
    std::string timeLineName;
    Engine::Ref<Engine::GameObject> TrackTargetObject;

    void OnGraphStart(const Engine::FrameInfo& info) override { TrackTargetObject = TrackTarget(info); }
    void VisitProperties(Engine::PropertyVisitor& v) override { v.Field("timeLineName", timeLineName); }
};

}  // namespace Norvane::TimelineEvents
