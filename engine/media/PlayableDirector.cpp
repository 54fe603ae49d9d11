/*
 * Plays timelines by turning an asset into live behaviours and sending them callbacks as time
 * moves. Play builds a Graph with one behaviour slot per clip and an optional mixer per track,
 * made by the factories registered in TimelineTracks. Each Update passes the frame's time to
 * Advance, which applies the wrap mode and lets EvaluateRange work out which clips were left,
 * entered or jumped over. Stop takes the graph down again. Callbacks may stop the director
 * themselves, so loops over the graph compare graph_ with the pointer they began with and leave
 * when it differs.
 */
#include "engine/media/PlayableDirector.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Properties.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/media/MediaJson.h"
#include "engine/media/PlayableBehaviour.h"
#include "engine/media/TimelineAsset.h"

#include <algorithm>
#include <cmath>

namespace Engine {

// ---- track kinds ----

namespace {
// Either factory may be empty; MakeClip and MakeMixer then return null for that part.
struct KindEntry {
    TimelineTracks::Factory clip;
    TimelineTracks::Factory mixer;
};
// Created on first use, so static initialisers can register kinds in any order, and never deleted,
// so lookups during shutdown still work. The transparent comparator allows a search by string_view
// without building a string.
std::map<std::string, KindEntry, std::less<>>& Kinds() {
    static auto* kinds = new std::map<std::string, KindEntry, std::less<>>();
    return *kinds;
}
std::map<std::string, TimelineTracks::Factory, std::less<>>& GenericBehaviours() {
    static auto* types = new std::map<std::string, TimelineTracks::Factory, std::less<>>();
    return *types;
}
}  // namespace

// The result says whether the name was acceptable, not whether it was new: a second registration
// of a name returns true, but emplace keeps the first factories.
bool TimelineTracks::RegisterKind(std::string_view kind, Factory clip, Factory mixer) {
    if (kind.empty() || kind == kGenericKind) return false;
    Kinds().emplace(std::string(kind), KindEntry{std::move(clip), std::move(mixer)});
    return true;
}

// Refusing an empty factory here is what lets MakeClip call a found entry without testing it.
bool TimelineTracks::RegisterBehaviour(std::string_view type, Factory factory) {
    if (type.empty() || !factory) return false;
    GenericBehaviours().emplace(std::string(type), std::move(factory));
    return true;
}

bool TimelineTracks::HasKind(std::string_view kind) {
    return kind == kGenericKind || Kinds().find(kind) != Kinds().end();
}

// Returns null when nothing is registered for the clip; the director still tracks such a clip and
// shows it to the mixer. The clip's values are applied after construction, so fields they do not
// name keep the defaults of the class.
std::unique_ptr<PlayableBehaviour> TimelineTracks::MakeClip(const TimelineTrack& track, const TimelineClip& clip) {
    std::unique_ptr<PlayableBehaviour> b;
    if (track.kind == kGenericKind) {
        auto it = GenericBehaviours().find(clip.behaviour);
        if (it != GenericBehaviours().end()) b = it->second();
    } else if (auto it = Kinds().find(track.kind); it != Kinds().end() && it->second.clip) {
        b = it->second.clip();
    }
    if (b && !clip.valuesJson.empty())
        ApplyJsonProperties(clip.valuesJson, [&](PropertyVisitor& v) { b->VisitProperties(v); });
    return b;
}

// RegisterKind refuses the generic name, so tracks of the generic kind get null here and have no
// mixer.
std::unique_ptr<PlayableBehaviour> TimelineTracks::MakeMixer(const TimelineTrack& track) {
    auto it = Kinds().find(track.kind);
    if (it == Kinds().end() || !it->second.mixer) return nullptr;
    return it->second.mixer();
}

// ---- the graph of one play ----

struct PlayableDirector::Graph {
    // The active flag pairs the callbacks: it is set before OnBehaviourPlay and cleared before
    // OnBehaviourPause. The clip pointer refers into the asset that Graph holds.
    struct ClipRun {
        const TimelineClip* clip = nullptr;
        std::unique_ptr<PlayableBehaviour> behaviour;
        bool active = false;
    };
    struct TrackRun {
        const TimelineTrack* track = nullptr;
        std::vector<ClipRun> clips;
        std::unique_ptr<PlayableBehaviour> mixer;
        bool mixerPlaying = false;
        // Rebuilt at every evaluation; kept here so its storage is reused and the span given to
        // the mixer has something to point at.
        std::vector<MixerInput> inputs;
    };
    std::shared_ptr<TimelineAsset> asset;  // keeps the tracks alive while the graph runs
    std::vector<TrackRun> tracks;
};

PlayableDirector::PlayableDirector() = default;
// Defined here because Graph is complete only in this file, and destroying graph_ needs the full
// type.
PlayableDirector::~PlayableDirector() = default;

double PlayableDirector::duration() const { return asset_ ? asset_->duration() : 0.0; }

void PlayableDirector::SetPlayableAsset(std::shared_ptr<TimelineAsset> asset) {
    if (asset == asset_) return;
    // Stops before the switch, so the closing callbacks and the stopped listeners still see the
    // old asset.
    if (graph_) Stop();
    asset_ = std::move(asset);
    assetPath_ = asset_ ? asset_->name() : std::string();
}

// A failed load also replaces the asset: the running timeline stops and the director is left with
// none.
bool PlayableDirector::LoadPlayableAsset(std::string_view path) {
    auto asset = TimelineAsset::Load(path);
    SetPlayableAsset(asset);
    return asset != nullptr;
}

// Takes effect at the next Play or when the director stops; the current time does not move.
// Negative values become 0, and NaN or infinity is ignored.
void PlayableDirector::SetInitialTime(double seconds) {
    if (std::isfinite(seconds)) initialTime_ = std::max(0.0, seconds);
}

// Moves the play head without any callbacks. The next Advance starts its range here, so clips
// between the old and the new time do not count as jumped over.
void PlayableDirector::SetTime(double seconds) {
    if (std::isfinite(seconds)) time_ = std::max(0.0, seconds);
}

// Needs a non-null asset_, which Play checks first. Muted tracks and tracks of unknown kind are
// left out, so nothing on them gets a callback.
void PlayableDirector::BuildGraph() {
    graph_ = std::make_unique<Graph>();
    graph_->asset = asset_;
    for (const TimelineTrack& track : asset_->tracks()) {
        if (track.muted) continue;
        if (!TimelineTracks::HasKind(track.kind)) {
            Log::Debug("Timeline: {} has a track of unknown kind \"{}\"", asset_->name(), track.kind);
            continue;
        }
        Graph::TrackRun run;
        run.track = &track;
        run.mixer = TimelineTracks::MakeMixer(track);
        for (const TimelineClip& clip : track.clips) {
            Graph::ClipRun c;
            c.clip = &clip;
            c.behaviour = TimelineTracks::MakeClip(track, clip);
            run.clips.push_back(std::move(c));
        }
        graph_->tracks.push_back(std::move(run));
    }
}

namespace {

FrameInfo MakeInfo(PlayableDirector* d, const TimelineTrack* track, Object* binding, double time, float dt) {
    FrameInfo info;
    info.director = d;
    info.track = track;
    info.binding = binding;
    info.time = time;
    info.deltaTime = dt;
    return info;
}

// The two ramps are limited together and the lower one wins. For a clip from 0 to 4 with easeIn 1
// and easeOut 2, the weight is 0.25 at 0.25, 1 at 1.5 and 0.5 at 3. Zero ease times are skipped,
// which also avoids a division by zero.
float ClipWeight(const TimelineClip& c, double t) {
    double w = 1;
    if (c.easeIn > 0) w = std::min(w, (t - c.start) / c.easeIn);
    if (c.easeOut > 0) w = std::min(w, (c.end() - t) / c.easeOut);
    return static_cast<float>(std::clamp(w, 0.0, 1.0));
}

}  // namespace

void PlayableDirector::Play() {
    if (state_ == PlayState::Playing) return;
    if (state_ == PlayState::Paused) {
        Resume();
        return;
    }
    if (!asset_) {
        Log::Warn("PlayableDirector: {} has no timeline to play", gameObject() ? gameObject()->name() : std::string());
        return;
    }
    // Bindings come first because the OnGraphStart callbacks below already receive the bound
    // object.
    ApplyTemplateBindings();
    BuildGraph();
    Graph* graph = graph_.get();
    time_ = initialTime_;
    // Set before any callback, so a behaviour that calls Play from OnGraphStart gets the early
    // return instead of a second graph.
    state_ = PlayState::Playing;
    startFrame_ = Time::frameCount();
    for (auto& tr : graph->tracks) {
        Object* binding = GetGenericBinding(*tr.track);
        FrameInfo info = MakeInfo(this, tr.track, binding, time_, 0);
        for (auto& c : tr.clips) {
            if (!c.behaviour) continue;
            FrameInfo ci = info;
            ci.clip = c.clip;
            c.behaviour->OnGraphStart(ci);
        }
        if (tr.mixer) tr.mixer->OnGraphStart(info);
        if (graph_.get() != graph) return;  // a callback stopped or restarted the director
    }
    // An empty range enters the clips under the initial time and shows their first frame at once,
    // without waiting for an Update.
    EvaluateRange(time_, time_, false, 0);
}

void PlayableDirector::Play(std::shared_ptr<TimelineAsset> asset) {
    SetPlayableAsset(std::move(asset));
    Play();
}

// Ends the play phase of active clips and mixers but keeps the graph, so Resume can go on with the
// same behaviours.
void PlayableDirector::PauseAll(double dt) {
    Graph* graph = graph_.get();
    if (!graph) return;
    for (auto& tr : graph->tracks) {
        Object* binding = GetGenericBinding(*tr.track);
        for (auto& c : tr.clips) {
            if (!c.active) continue;
            // Cleared before the callback, so a nested Pause or Stop does not report the same clip
            // twice.
            c.active = false;
            if (!c.behaviour) continue;
            FrameInfo info = MakeInfo(this, tr.track, binding, time_, static_cast<float>(dt));
            info.clip = c.clip;
            info.localTime = c.clip->clipIn + std::clamp(time_ - c.clip->start, 0.0, c.clip->duration);
            c.behaviour->OnBehaviourPause(info);
            if (graph_.get() != graph) return;
        }
        if (tr.mixer && tr.mixerPlaying) {
            tr.mixerPlaying = false;
            tr.mixer->OnBehaviourPause(MakeInfo(this, tr.track, binding, time_, static_cast<float>(dt)));
            if (graph_.get() != graph) return;
        }
    }
}

// The state changes before the callbacks, which makes a Pause called from one of them a no-op. The
// time is kept for Resume.
void PlayableDirector::Pause() {
    if (state_ != PlayState::Playing) return;
    state_ = PlayState::Paused;
    PauseAll(0);
}

void PlayableDirector::Resume() {
    if (state_ != PlayState::Paused) return;
    state_ = PlayState::Playing;
    startFrame_ = Time::frameCount();
    // PauseAll cleared the active flags, so evaluating the unchanged time enters the clips again
    // and sends OnBehaviourPlay on resume.
    EvaluateRange(time_, time_, false, 0);
}

// Order matters: pause callbacks run while graph_ is still set, then the stop and destroy
// callbacks, then the state is reset, and the listeners come last. Pass notify as false to leave
// the stopped listeners out.
void PlayableDirector::TearDown(bool notify) {
    if (!graph_) return;
    PauseAll(0);
    if (!graph_) return;  // a pause callback already stopped the director
    // Taken out of the member first, so a Stop called from the callbacks below finds no graph and
    // does not start a second teardown.
    std::unique_ptr<Graph> graph = std::move(graph_);
    {
        for (auto& tr : graph->tracks) {
            Object* binding = GetGenericBinding(*tr.track);
            FrameInfo info = MakeInfo(this, tr.track, binding, time_, 0);
            for (auto& c : tr.clips) {
                if (!c.behaviour) continue;
                FrameInfo ci = info;
                ci.clip = c.clip;
                c.behaviour->OnGraphStop(ci);
                c.behaviour->OnPlayableDestroy(ci);
            }
            if (tr.mixer) {
                tr.mixer->OnGraphStop(info);
                tr.mixer->OnPlayableDestroy(info);
            }
        }
    }
    state_ = PlayState::Stopped;
    time_ = initialTime_;
    // Invoked after the state and time are reset, so a listener can call Play to start again.
    if (notify) stopped.Invoke(*this);
}

void PlayableDirector::Stop() {
    if (!graph_) {
        state_ = PlayState::Stopped;
        return;
    }
    TearDown(true);
}

// Repeats the frame at the current time with a delta of 0, for example after SetTime. It works
// while paused too, since the graph is kept, and does nothing once stopped.
void PlayableDirector::Evaluate() {
    if (graph_) EvaluateRange(time_, time_, false, 0);
}

// Brings each track to the time `to`. `from` matters only when jumpedOver is true, to find clips
// that lie wholly inside the step. The caller sets time_ beforehand.
void PlayableDirector::EvaluateRange(double from, double to, bool jumpedOver, double dt) {
    Graph* graph = graph_.get();
    if (!graph) return;
    // A clip normally excludes its end, so of two back-to-back clips just one is active at the
    // seam. With Hold, a clip that ends at the duration stays active there; otherwise the held
    // last frame would be empty.
    bool holdEnd = wrapMode_ == DirectorWrapMode::Hold && to >= duration();
    float fdt = static_cast<float>(dt);
    for (auto& tr : graph->tracks) {
        Object* binding = GetGenericBinding(*tr.track);
        FrameInfo base = MakeInfo(this, tr.track, binding, to, fdt);
        auto under = [&](const TimelineClip& c) { return to >= c.start && (to < c.end() || (holdEnd && to <= c.end())); };
        auto clipInfo = [&](const Graph::ClipRun& c) {
            FrameInfo info = base;
            info.clip = c.clip;
            // Local time stops at the clip's edges: with start 1, duration 2 and clipIn 0.5, a
            // time of 4 gives 0.5 + 2 = 2.5.
            info.localTime = c.clip->clipIn + std::clamp(to - c.clip->start, 0.0, c.clip->duration);
            info.weight = ClipWeight(*c.clip, to);
            return info;
        };
        // Clips the play head left, then clips it entered (or jumped over), then the frame.
        for (auto& c : tr.clips) {
            if (c.active && !under(*c.clip)) {
                c.active = false;
                if (c.behaviour) c.behaviour->OnBehaviourPause(clipInfo(c));
                if (graph_.get() != graph) return;
            }
        }
        // The mixer starts before the clips entered in this frame, and also when no clip is under
        // the play head.
        if (tr.mixer && !tr.mixerPlaying) {
            tr.mixerPlaying = true;
            tr.mixer->OnBehaviourPlay(base);
            if (graph_.get() != graph) return;
        }
        for (auto& c : tr.clips) {
            if (!c.active && under(*c.clip)) {
                c.active = true;
                if (c.behaviour) c.behaviour->OnBehaviourPlay(clipInfo(c));
                if (graph_.get() != graph) return;
            } else if (!c.active && jumpedOver && c.clip->start >= from && c.clip->end() <= to && c.clip->start < to) {
                // A clip from 1.0 to 1.2 in a frame from 0.9 to 1.4 is never under the play head,
                // so it gets its play and pause here. The strict start < to leaves a zero-length
                // clip at 2.0 to the following frame: in a longer timeline 1.9 to 2.0 passes it
                // by, and 2.0 to 2.1 reports it.
                if (c.behaviour) {
                    FrameInfo info = clipInfo(c);
                    c.behaviour->OnBehaviourPlay(info);
                    if (graph_.get() != graph) return;
                    c.behaviour->OnBehaviourPause(info);
                    if (graph_.get() != graph) return;
                }
            }
        }
        // One input is added per clip, active or not, so an index in the mixer's inputs matches
        // the clip's place in the track.
        tr.inputs.clear();
        for (auto& c : tr.clips) {
            MixerInput in;
            in.behaviour = c.behaviour.get();
            in.clip = c.clip;
            if (c.active) {
                FrameInfo info = clipInfo(c);
                in.weight = info.weight;
                in.localTime = info.localTime;
                if (c.behaviour) {
                    c.behaviour->PrepareFrame(info);
                    if (graph_.get() != graph) return;
                    c.behaviour->ProcessFrame(info);
                    if (graph_.get() != graph) return;
                }
            }
            tr.inputs.push_back(in);
        }
        if (tr.mixer) {
            FrameInfo mi = base;
            // The span points into tr.inputs, which the next evaluation clears, so a mixer must
            // not keep it after the callback.
            mi.inputs = std::span<const MixerInput>(tr.inputs);
            tr.mixer->PrepareFrame(mi);
            if (graph_.get() != graph) return;
            tr.mixer->ProcessFrame(mi);
            if (graph_.get() != graph) return;
        }
    }
}

void PlayableDirector::Advance(double seconds) {
    // Written as a negated comparison so that NaN is refused along with negative steps.
    if (state_ != PlayState::Playing || !graph_ || !(seconds >= 0)) return;
    Graph* graph = graph_.get();
    double d = duration();
    double from = time_;
    double to = from + seconds;
    if (to < d) {
        // Updated before the evaluation, so callbacks that ask the director for its time see the
        // new one.
        time_ = to;
        EvaluateRange(from, to, true, seconds);
        return;
    }
    switch (wrapMode_) {
        // The director stays in the Playing state at the end, and later frames keep evaluating the
        // last position.
        case DirectorWrapMode::Hold:
            time_ = d;
            EvaluateRange(from, d, true, seconds);
            return;
        case DirectorWrapMode::None:
            time_ = d;
            EvaluateRange(from, d, true, seconds);
            // A callback may have stopped the director during the last frame; stopping again would
            // then hit the wrong run or none.
            if (graph_.get() == graph) Stop();
            return;
        case DirectorWrapMode::Loop: {
            // An empty timeline has no length to wrap by, so it is evaluated at 0 and the division
            // and fmod below are avoided.
            if (!(d > 0)) {
                time_ = 0;
                EvaluateRange(from, 0, false, seconds);
                return;
            }
            // Up to the end, then round again from the start (at most a few rounds per frame).
            time_ = d;
            EvaluateRange(from, d, true, seconds);
            if (graph_.get() != graph) return;
            // With duration 2, time 1.5 and a step of 5, `to` is 6.5: the first part runs 1.5 to
            // 2, 4.5 s remain, giving 2 whole rounds and a rest of 0.5. The cap of 3 limits the
            // callbacks after a very long frame, while the rest still lands at the right place.
            double rest = std::fmod(to - d, d);
            int rounds = static_cast<int>(std::min((to - d) / d, 3.0));
            for (int i = 0; i < rounds; ++i) {
                time_ = 0;
                // Evaluating 0 on its own ends the clips active at the old position and enters
                // those at the start, so each round gets its own play callbacks.
                EvaluateRange(0, 0, false, seconds);
                if (graph_.get() != graph) return;
                EvaluateRange(0, d, true, seconds);
                if (graph_.get() != graph) return;
            }
            time_ = 0;
            EvaluateRange(0, 0, false, seconds);
            if (graph_.get() != graph) return;
            time_ = rest;
            EvaluateRange(0, rest, true, seconds);
            return;
        }
    }
}

void PlayableDirector::Start() {
    // The state check keeps a director that code already started or paused from being touched.
    if (playOnAwake_ && asset_ && state_ == PlayState::Stopped) Play();
}

void PlayableDirector::Update() {
    // Play and Resume have already shown this frame's position; advancing now would move past it
    // by a whole delta.
    if (startFrame_ == Time::frameCount()) return;  // started in this frame
    Advance(Time::deltaTime());
}

// No stopped event is sent on destruction, though the behaviours still get their pause, stop and
// destroy callbacks.
void PlayableDirector::OnDestroy() { TearDown(false); }

// ---- bindings ----

void PlayableDirector::SetGenericBinding(const TimelineTrack& track, Object* target) {
    // Keyed by asset name and track index, not by pointer, so a binding survives switching to
    // another timeline and back.
    bindings_[track.assetName][track.index] = ObjectRef(target);
}

// The name is looked up in the current asset, so set the asset first; without one, or with an
// unknown name, nothing is bound and the result is false.
bool PlayableDirector::SetGenericBinding(std::string_view outputName, Object* target) {
    const TimelineTrack* track = asset_ ? asset_->FindTrack(outputName) : nullptr;
    if (!track) return false;
    SetGenericBinding(*track, target);
    return true;
}

Object* PlayableDirector::GetGenericBinding(const TimelineTrack& track) const {
    // Uses find rather than operator[], so asking about an unbound track adds no entry.
    auto a = bindings_.find(track.assetName);
    if (a == bindings_.end()) return nullptr;
    auto t = a->second.find(track.index);
    return t == a->second.end() ? nullptr : t->second.Get();
}

Object* PlayableDirector::GetGenericBinding(std::string_view outputName) const {
    const TimelineTrack* track = asset_ ? asset_->FindTrack(outputName) : nullptr;
    return track ? GetGenericBinding(*track) : nullptr;
}

// Removes the stored binding only; if the template names an object for the track, the next Play
// binds it again.
void PlayableDirector::ClearGenericBinding(const TimelineTrack& track) {
    auto a = bindings_.find(track.assetName);
    if (a != bindings_.end()) a->second.erase(track.index);
}

// Entries have the form output=path, split at the first '=', so "Body=Rig/Arm" binds the output
// Body to the object at Rig/Arm. Entries without '=' or with an unknown output are skipped.
void PlayableDirector::ApplyTemplateBindings() {
    if (!asset_ || templateBindings_.empty() || !gameObject()) return;
    for (const std::string& entry : templateBindings_) {
        auto eq = entry.find('=');
        if (eq == std::string::npos) continue;
        std::string_view output = std::string_view(entry).substr(0, eq);
        std::string_view path = std::string_view(entry).substr(eq + 1);
        const TimelineTrack* track = asset_->FindTrack(output);
        if (!track || GetGenericBinding(*track)) continue;  // code bindings win
        // Looks below the director's own object first, then from the root of its hierarchy, so a
        // nearby match wins.
        Transform* found = transform()->Find(path);
        if (!found) found = transform()->root()->Find(path);
        if (!found) {
            Log::Warn("PlayableDirector: binding \"{}\" names no object", entry);
            continue;
        }
        SetGenericBinding(*track, found->gameObject());
    }
}

// ---- template values ----

void PlayableDirector::VisitProperties(PropertyVisitor& v) {
    // Reading only changes the path string; OnPropertiesChanged loads the asset that it names.
    v.Field("playableAsset", assetPath_);
    v.Field("playOnAwake", playOnAwake_);
    v.Enum("wrapMode", wrapMode_);
    v.Field("initialTime", initialTime_);
    v.Field("bindings", templateBindings_);
}

void PlayableDirector::OnPropertiesChanged() {
    // The enum may have been filled from any number in the content; values outside 0 to 2 fall
    // back to Hold.
    if (static_cast<int>(wrapMode_) < 0 || static_cast<int>(wrapMode_) > 2) wrapMode_ = DirectorWrapMode::Hold;
    if (!std::isfinite(initialTime_) || initialTime_ < 0) initialTime_ = 0;
    // Kept aside because SetPlayableAsset overwrites assetPath_, and a failed load can leave it
    // empty. Putting it back below preserves the path the template gave.
    std::string path = assetPath_;
    if (path.empty()) SetPlayableAsset(nullptr);
    else if (!asset_ || asset_->name() != path) LoadPlayableAsset(path);
    assetPath_ = path;
}

}  // namespace Engine
