#pragma once
// Plays a timeline (TimelineAsset) on the scaled frame time and drives the behaviours of its
// clips (PlayableBehaviour.h). At the end of the timeline the wrap mode decides: None stops
// (and tells the `stopped` listeners), Hold keeps the last frame while still playing, Loop
// starts over.
//
// Template values: "playableAsset" (resource path), "playOnAwake", "wrapMode" (DirectorWrapMode
// as int), "initialTime", "bindings" (entries "<output name>=<object path>", the path found
// below the director's object, else below the root of its tree).
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/media/MediaCallbacks.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class TimelineAsset;
struct TimelineTrack;

enum class DirectorWrapMode { Hold = 0, Loop = 1, None = 2 };
enum class PlayState { Stopped, Paused, Playing };

class PlayableDirector final : public Component {
public:
    PlayableDirector();
    ~PlayableDirector() override;

    const std::shared_ptr<TimelineAsset>& playableAsset() const { return asset_; }
    // Assigning another timeline stops the one that plays.
    void SetPlayableAsset(std::shared_ptr<TimelineAsset> asset);
    // Loads the timeline at the resource path (nullptr asset when there is none).
    bool LoadPlayableAsset(std::string_view path);
    // The timeline's duration, 0 without one.
    double duration() const;

    DirectorWrapMode extrapolationMode() const { return wrapMode_; }
    void SetExtrapolationMode(DirectorWrapMode mode) { wrapMode_ = mode; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool on) { playOnAwake_ = on; }
    double initialTime() const { return initialTime_; }
    void SetInitialTime(double seconds);

    // Stopped: starts at initialTime. Paused: resumes. Playing: nothing.
    void Play();
    void Play(std::shared_ptr<TimelineAsset> asset);
    void Pause();
    void Resume();
    // Ends the play: every clip under the play head is paused, the graph is torn down, the
    // time goes back to initialTime, and the `stopped` listeners are told. Nothing when stopped.
    void Stop();
    // Evaluates the clips at the current time now (while playing or paused).
    void Evaluate();

    PlayState state() const { return state_; }
    bool isPlaying() const { return state_ == PlayState::Playing; }

    double time() const { return time_; }
    // Moves the play head; the clips follow at the next evaluation. Negative times become 0.
    void SetTime(double seconds);

    // Bindings of a timeline's outputs to objects (kept per timeline and track, so they may be
    // set before the timeline is assigned). By name: the current timeline's first track of
    // that output name; false when there is none.
    void SetGenericBinding(const TimelineTrack& track, Object* target);
    bool SetGenericBinding(std::string_view outputName, Object* target);
    Object* GetGenericBinding(const TimelineTrack& track) const;
    Object* GetGenericBinding(std::string_view outputName) const;
    void ClearGenericBinding(const TimelineTrack& track);

    // Told after the director stopped (at the end with wrap None, or by Stop).
    MediaCallbacks<PlayableDirector&> stopped;

    // Advances the play head by `seconds` (the frame update calls it with the scaled frame time).
    void Advance(double seconds);

    void VisitProperties(PropertyVisitor& visitor) override;
    void OnPropertiesChanged() override;

    struct Graph;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BuildGraph();
    void TearDown(bool notify);
    void EvaluateRange(double from, double to, bool jumpedOver, double dt);
    void PauseAll(double dt);
    void ApplyTemplateBindings();

    std::shared_ptr<TimelineAsset> asset_;
    std::string assetPath_;
    std::vector<std::string> templateBindings_;
    DirectorWrapMode wrapMode_ = DirectorWrapMode::Hold;
    bool playOnAwake_ = true;
    double initialTime_ = 0;
    double time_ = 0;
    PlayState state_ = PlayState::Stopped;
    std::unique_ptr<Graph> graph_;
    std::map<std::string, std::map<int, ObjectRef>, std::less<>> bindings_;  // timeline -> track -> object
    std::int64_t startFrame_ = -1;
};

}  // namespace Engine
