#pragma once
// The animation tracks of a skeletal figure. Each track (0 to kTrackCount - 1) plays one entry
// at a time; entries queued behind it start when it reaches its end (or after a delay), mixing
// from the entry before over their mix duration.
//
// Callbacks, per entry and for the whole state (the entry's first):
//   Start      the entry became the track's current entry
//   Interrupt  another entry replaced it
//   Complete   it reached the end of its animation (every loop when looping)
//   End        it is no longer played (replaced and mixed out, or its track cleared)
//   Event      its animation passed a keyed event
// A TrackEntry stays valid until the update after its End (or, for an entry dropped from the
// queue before it started, the next update): keep nothing past that.
#include "engine/media/MediaCallbacks.h"
#include "engine/media/SkeletonData.h"

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AnimationState;

class TrackEntry {
public:
    const SkeletonClip& animation() const { return *animation_; }
    const std::string& animationName() const { return animation_->name; }
    bool isEmptyAnimation() const;
    int trackIndex() const { return trackIndex_; }

    bool loop = false;
    float timeScale = 1;
    float alpha = 1;
    float mixDuration = 0;
    // A track whose entry has played trackEnd seconds (and mixed in) is cleared.
    float trackEnd = std::numeric_limits<float>::infinity();

    float delay() const { return delay_; }
    float trackTime() const { return static_cast<float>(trackTime_); }
    // The time inside the animation (wrapped when looping, held at the end otherwise).
    float animationTime() const;
    float mixTime() const { return static_cast<float>(mixTime_); }
    bool IsComplete() const { return trackTime_ >= animation_->duration; }
    TrackEntry* next() const { return next_; }
    TrackEntry* mixingFrom() const { return mixingFrom_; }

    MediaCallbacks<TrackEntry&> Start, Interrupt, Complete, End;
    MediaCallbacks<TrackEntry&, const SkeletonEvent&> Event;

private:
    friend class AnimationState;
    const SkeletonClip* animation_ = nullptr;
    int trackIndex_ = 0;
    double trackTime_ = 0;
    float delay_ = 0;       // seconds left before a track's first entry starts
    double startAt_ = 0;    // queued: the previous entry's track time at which this one starts
    double mixTime_ = 0;
    bool updated_ = false;  // has been advanced at least once
    bool disposed_ = false;
    TrackEntry* next_ = nullptr;
    TrackEntry* mixingFrom_ = nullptr;
};

class AnimationState {
public:
    static constexpr int kTrackCount = 10;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const SkeletonData& data() const { return *data_; }

    // Advances every track by delta × timeScale seconds, starting queued entries and firing
    // the callbacks.
    void Update(float delta);

    // Plays the animation at once on the track; entries queued on it are dropped. nullptr
    // (and a warning) for an unknown animation or a track out of range.
    TrackEntry* SetAnimation(int track, std::string_view animation, bool loop);
    // Queues the animation after the track's last entry. delay > 0: seconds after that entry
    // starts; delay <= 0: when it ends (its current loop, for a looping one), moved earlier by
    // the mix duration and by -delay. On an empty track the entry starts after delay seconds.
    TrackEntry* AddAnimation(int track, std::string_view animation, bool loop, float delay);
    // Mixes the track out to nothing over mixDuration; the track is then cleared.
    TrackEntry* SetEmptyAnimation(int track, float mixDuration);
    TrackEntry* AddEmptyAnimation(int track, float mixDuration, float delay);
    void ClearTrack(int track);
    void ClearTracks();

    // The track's current entry, nullptr when it plays nothing (or is out of range).
    TrackEntry* GetCurrent(int track) const;

    float timeScale = 1;
    MediaCallbacks<TrackEntry&> Start, Interrupt, Complete, End;
    MediaCallbacks<TrackEntry&, const SkeletonEvent&> Event;

private:
    enum class Kind { Start, Interrupt, Complete, End, Event };
    struct Pending {
        Kind kind;
        TrackEntry* entry;
        SkeletonEvent event;
    };

    TrackEntry* NewEntry(int track, const SkeletonClip* animation, bool loop, const TrackEntry* last);
    TrackEntry* Set(int track, const SkeletonClip* animation, bool loop);
    TrackEntry* Add(int track, const SkeletonClip* animation, bool loop, float delay);
    void SetCurrent(int track, TrackEntry* entry, bool interrupt);
    void DisposeNext(TrackEntry* entry);
    void EndMixing(TrackEntry* entry);
    void Advance(TrackEntry& entry, double from, double to, bool firesEvents);
    void Queue(Kind kind, TrackEntry* entry, SkeletonEvent event = {});
    void Drain();
    void Purge();
    bool ValidTrack(int track) const;

    std::shared_ptr<const SkeletonData> data_;
    std::vector<TrackEntry*> tracks_;
    std::vector<std::unique_ptr<TrackEntry>> entries_;
    std::vector<Pending> pending_;
    bool draining_ = false;
};

}  // namespace Engine
