#pragma once
// A scene's run-time timeline binding: one director and a list of timelines, played one after
// the other (StartDirector) or by name (PlayDirector, which first binds the timeline's tracks by
// output name from the binding table). Every end is reported once to the end listener, with true
// when the timeline that ended is the last of the list by CurrentIndex (so a play by name right
// after Init reports false, CurrentIndex being -1).
//
// A timeline's name is its file name: the last part of its resource path ("Timelines/EDS/201_c1"
// is "201_c1"). The director is kept from starting by itself and disabled when the component
// wakes; it is enabled while a timeline plays and disabled at every end. The end is the first
// frame in which the playing director's time has reached its duration (held at its last frame);
// a timeline of no length ends in the first frame it plays. A disabled director counts as not
// playing.
//
// Binding (BindObject): each output of the timeline takes the first table entry of its name; an
// entry without a value makes it once from the template at its resPath, under this object, and
// keeps it; an output without an entry keeps its binding, and an entry whose template is missing
// leaves its track unbound.
//
// Template values: "playableDirector" (path of the director's object; empty: this object),
// "StartString", "assetsList" (timeline resource paths), the table "bindingKeys",
// "bindingValues" (object paths below this object or the root of its tree; "" for none) and
// "bindingResPaths" as parallel lists, and "chrBindingKey", "chrBindingValue",
// "chrBindingResPath".
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/media/PlayableDirector.h"
#include "story/timeline/DSTimelineData.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class TimelineAsset;
}

namespace Norvane {

class DynamicTimelineBinding : public Engine::Component {
public:
    static constexpr const char* TypeName = "DynamicTimelineBinding";

    Engine::Ref<Engine::PlayableDirector> playableDirector;
    std::string StartString;
    DSTimelineData dSTimelineDatas;
    std::vector<std::shared_ptr<Engine::TimelineAsset>> assetsList;
    std::function<void(bool)> _OnDirectorPause;
    int CurrentIndex = -1;
    bool _directorsStopped = false;

    // Forgets the end listener (or sets it) and goes back before the first timeline.
    void Init();
    void Init(std::function<void(bool)> OnDirectorPause);
    // The next timeline of the list, held at its end; past the end nothing plays.
    void StartDirector();
    // The same without clearing the end report or setting the wrap mode: after an end that was
    // reported, this play's end is not.
    void StartSingeStepDirector();
    // Binds and plays the timeline of that name; false (logged "false", the end reported) when
    // the list has none. CurrentIndex does not change.
    bool PlayDirector(std::string_view name);

    // The file name of a timeline ("" for none).
    static std::string AssetName(const Engine::TimelineAsset* asset);

    void VisitProperties(Engine::PropertyVisitor& v) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void AutoStart();
    void BindingInEditor();
    void BindObject(std::vector<DynamicTimelineData>& list, const std::shared_ptr<Engine::TimelineAsset>& asset);
    void OnDirectorStop(Engine::PlayableDirector* director);
    void StartAt(const std::shared_ptr<Engine::TimelineAsset>& asset);
    Engine::Object* FindObject(const std::string& path) const;

    std::string directorPath_;
    std::vector<std::string> assetPaths_;
    std::vector<std::string> keys_, values_, resPaths_;
    std::string chrKey_, chrValue_, chrResPath_;
};

}  // namespace Norvane
