#pragma once
// A move-event clip (track kind "MoveEventTrack"): it carries an action name for the content
// and has no effect when played. Clip values: "ActionName".
#include "engine/Properties.h"
#include "engine/media/PlayableBehaviour.h"

#include <string>

namespace Norvane::TimelineEvents {

class MoveEventBehavior : public Engine::PlayableBehaviour {
public:
    std::string ActionName;
    bool IsStarted = false;  // never set

    void VisitProperties(Engine::PropertyVisitor& v) override { v.Field("ActionName", ActionName); }
};

}  // namespace Norvane::TimelineEvents
