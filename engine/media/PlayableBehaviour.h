#pragma once
// What a timeline clip does while a director plays it, and the registry of track kinds.
//
// A track kind is registered by code under the name content gives as a track's "type": it
// makes one behaviour per clip (its fields filled from the clip's "values" through
// VisitProperties) and, optionally, one mixer per track. While the director plays:
//   OnGraphStart        every behaviour and mixer, when the director starts playing
//   OnBehaviourPlay     a clip's behaviour when the play head enters the clip (also on resume);
//                       a mixer when the director starts or resumes
//   PrepareFrame, ProcessFrame   every evaluated frame while the clip is under the play head,
//                       with its weight and local time; the mixer afterwards, with every input
//   OnBehaviourPause    when the play head leaves the clip, or the director pauses or stops
//   OnGraphStop, OnPlayableDestroy   when the director stops
// A clip that a single frame jumps over entirely still gets its play and pause.
//
// The generic kind "Playable" makes for each clip the behaviour type named by the clip's
// "behaviour" (RegisterBehaviour).
#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <type_traits>
#include <string_view>

namespace Engine {

class Object;
class PlayableBehaviour;
class PlayableDirector;
class PropertyVisitor;
struct TimelineClip;
struct TimelineTrack;

struct MixerInput {
    PlayableBehaviour* behaviour = nullptr;  // nullptr for a clip without behaviour
    const TimelineClip* clip = nullptr;
    float weight = 0;   // 0 while the clip is not under the play head
    double localTime = 0;
};

struct FrameInfo {
    PlayableDirector* director = nullptr;
    const TimelineTrack* track = nullptr;
    const TimelineClip* clip = nullptr;  // nullptr for a mixer
    Object* binding = nullptr;           // the object bound to the track's output, or nullptr
    double time = 0;                     // the director's time
    double localTime = 0;                // time inside the clip (clipIn + time - start)
    float weight = 1;
    float deltaTime = 0;
    std::span<const MixerInput> inputs;  // mixers only: the track's clips in order
};

class PlayableBehaviour {
public:
    virtual ~PlayableBehaviour() = default;
    virtual void OnGraphStart(const FrameInfo& /*info*/) {}
    virtual void OnGraphStop(const FrameInfo& /*info*/) {}
    virtual void OnBehaviourPlay(const FrameInfo& /*info*/) {}
    virtual void OnBehaviourPause(const FrameInfo& /*info*/) {}
    virtual void PrepareFrame(const FrameInfo& /*info*/) {}
    virtual void ProcessFrame(const FrameInfo& /*info*/) {}
    virtual void OnPlayableDestroy(const FrameInfo& /*info*/) {}
    virtual void VisitProperties(PropertyVisitor& /*visitor*/) {}
};

class TimelineTracks {
public:
    using Factory = std::function<std::unique_ptr<PlayableBehaviour>()>;

    static constexpr std::string_view kGenericKind = "Playable";

    // Registers a track kind; the first registration of a name is kept. `mixer` may be empty.
    static bool RegisterKind(std::string_view kind, Factory clip, Factory mixer = {});
    // Registers a behaviour type for clips on the generic kind.
    static bool RegisterBehaviour(std::string_view type, Factory factory);
    static bool HasKind(std::string_view kind);

    template <class Clip, class Mixer = void>
    static bool RegisterKind(std::string_view kind) {
        Factory mixer;
        if constexpr (!std::is_void_v<Mixer>) mixer = [] { return std::unique_ptr<PlayableBehaviour>(new Mixer()); };
        return RegisterKind(kind, [] { return std::unique_ptr<PlayableBehaviour>(new Clip()); }, mixer);
    }

    // Used by the director.
    static std::unique_ptr<PlayableBehaviour> MakeClip(const TimelineTrack& track, const TimelineClip& clip);
    static std::unique_ptr<PlayableBehaviour> MakeMixer(const TimelineTrack& track);
};

}  // namespace Engine
