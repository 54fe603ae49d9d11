#pragma once
// Several named timeline directors on one scene object; Play starts one by name and calls back
// once it has stopped. The main scene plays its camera moves through it.
//
// Play(name, callback): the first entry of that name (exact match) becomes Current and its
// director `director` (the one in use before is stopped first), it plays, and a waiting routine
// calls the callback in the first frame in which the director in use plays the timeline of
// Current and is not playing (paused or stopped). A name that no entry has changes nothing and
// never calls back. Every waiting routine reads the controller's current director and entry, so
// a routine of an earlier Play fires together with the one of the latest; a timeline that never
// leaves the playing state (it loops, or holds its last frame) never calls back. Disabling or
// destroying the controller ends the waits without their callbacks.
//
// Template values: "animationNames" and "directors" (parallel lists: the entry's name and the
// path of its director's object, below this object, else below the root of its tree).
#include "engine/Component.h"
#include "engine/Ref.h"
#include "story/timeline/TimeLineControllerHelp.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Norvane {

class TimeLineController : public Engine::Component {
public:
    static constexpr const char* TypeName = "TimeLineController";

    // At creation the director of this object; afterwards the director of the entry last played.
    Engine::Ref<Engine::PlayableDirector> director;
    std::vector<TimeLineControllerHelp> group;
    TimeLineControllerHelp Current;

    void Play(std::string_view actionName, std::function<void()> callback);

    void VisitProperties(Engine::PropertyVisitor& v) override;

protected:
    void Awake() override;
    void OnDisable() override;
    bool WantsFrameUpdates() const override { return false; }

private:
    Engine::Routine WaitForStop(std::function<void()> callback);
    bool CurrentStopped() const;

    std::vector<std::string> names_;
    std::vector<std::string> directorPaths_;
};

}  // namespace Norvane
