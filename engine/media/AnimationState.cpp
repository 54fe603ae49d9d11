/*
 * Plays skeletal clips on a fixed set of tracks, where each track has a current entry, a chain of
 * queued ones (next_) and a chain of those being mixed out (mixingFrom_). The public calls and
 * Update change these links and queue callbacks; Drain runs the callbacks once the links are
 * settled, so a callback may start or clear animations itself. entries_ owns the entries and
 * everything else holds raw pointers. An entry that is done with is marked disposed_ and freed by
 * Purge at the start of a later Update.
 */
#include "engine/media/AnimationState.h"

#include "engine/Log.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
// One shared clip of length 0 stands for the empty animation. isEmptyAnimation compares addresses,
// so a copy of it would not be recognised.
const SkeletonClip& EmptyAnimation() {
    static const SkeletonClip empty{"<empty>", 0, {}};
    return empty;
}
}  // namespace

bool TrackEntry::isEmptyAnimation() const { return animation_ == &EmptyAnimation(); }

float TrackEntry::animationTime() const {
    double d = animation_->duration;
    // A looping clip wraps: 5 seconds into a 2 second clip is 1. The duration test avoids fmod by
    // 0, which gives NaN.
    if (loop) return d > 0 ? static_cast<float>(std::fmod(trackTime_, d)) : 0.0f;
    return static_cast<float>(std::min(trackTime_, d));
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)), tracks_(kTrackCount, nullptr) {
    // data() and NewEntry dereference data_ unchecked, so a null argument is replaced by empty
    // data.
    if (!data_) data_ = std::make_shared<SkeletonData>("");
}

AnimationState::~AnimationState() = default;

bool AnimationState::ValidTrack(int track) const {
    if (track >= 0 && track < kTrackCount) return true;
    Log::Warn("AnimationState: track {} is out of range 0..{}", track, kTrackCount - 1);
    return false;
}

TrackEntry* AnimationState::GetCurrent(int track) const {
    return track >= 0 && track < kTrackCount ? tracks_[static_cast<std::size_t>(track)] : nullptr;
}

void AnimationState::Queue(Kind kind, TrackEntry* entry, SkeletonEvent event) {
    pending_.push_back({kind, entry, std::move(event)});
}

void AnimationState::Drain() {
    // A callback that starts another animation arrives here again; this call returns at once and
    // the outer loop delivers what was queued.
    if (draining_) return;
    draining_ = true;
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        Pending p = pending_[i];  // the list may grow while a callback runs
        TrackEntry& e = *p.entry;
        switch (p.kind) {
            case Kind::Start: e.Start.Invoke(e); Start.Invoke(e); break;
            case Kind::Interrupt: e.Interrupt.Invoke(e); Interrupt.Invoke(e); break;
            case Kind::Complete: e.Complete.Invoke(e); Complete.Invoke(e); break;
            case Kind::End: e.End.Invoke(e); End.Invoke(e); break;
            case Kind::Event: e.Event.Invoke(e, p.event); Event.Invoke(e, p.event); break;
        }
    }
    pending_.clear();
    draining_ = false;
}

// Freeing is put off to the start of Update so that an entry can still be read in its End
// callback.
void AnimationState::Purge() {
    std::erase_if(entries_, [](const std::unique_ptr<TrackEntry>& e) { return e->disposed_; });
}

TrackEntry* AnimationState::NewEntry(int track, const SkeletonClip* animation, bool loop, const TrackEntry* last) {
    auto e = std::make_unique<TrackEntry>();
    e->animation_ = animation;
    e->trackIndex_ = track;
    e->loop = loop;
    e->mixDuration = last ? data_->GetMix(last->animation_->name, animation->name) : 0.0f;
    TrackEntry* raw = e.get();
    entries_.push_back(std::move(e));
    return raw;
}

// Entries dropped here were queued but had not started, so no End is queued for them.
void AnimationState::DisposeNext(TrackEntry* entry) {
    TrackEntry* n = entry->next_;
    entry->next_ = nullptr;
    while (n) {
        TrackEntry* after = n->next_;
        n->next_ = nullptr;
        n->disposed_ = true;
        n = after;
    }
}

// Ends everything `entry` still mixes from.
void AnimationState::EndMixing(TrackEntry* entry) {
    TrackEntry* from = entry->mixingFrom_;
    entry->mixingFrom_ = nullptr;
    while (from) {
        TrackEntry* older = from->mixingFrom_;
        from->mixingFrom_ = nullptr;
        Queue(Kind::End, from);
        from->disposed_ = true;
        from = older;
    }
}

// Makes `entry` current and links the old one behind it as its mix source. Callbacks are queued in
// the order Interrupt of the old entry, Start of the new one, then End of the old one if there is
// no mix.
void AnimationState::SetCurrent(int track, TrackEntry* entry, bool interrupt) {
    TrackEntry*& slot = tracks_[static_cast<std::size_t>(track)];
    TrackEntry* from = slot;
    slot = entry;
    if (from) {
        if (interrupt) Queue(Kind::Interrupt, from);
        entry->mixingFrom_ = from;
        entry->mixTime_ = 0;
    }
    Queue(Kind::Start, entry);
    if (from && !(entry->mixDuration > 0)) EndMixing(entry);
}

TrackEntry* AnimationState::Set(int track, const SkeletonClip* animation, bool loop) {
    TrackEntry* current = tracks_[static_cast<std::size_t>(track)];
    bool interrupt = true;
    if (current) {
        DisposeNext(current);
        if (!current->updated_) {
            // Never played: drop it and mix from what it was mixing from.
            tracks_[static_cast<std::size_t>(track)] = current->mixingFrom_;
            Queue(Kind::Interrupt, current);
            Queue(Kind::End, current);
            current->mixingFrom_ = nullptr;
            current->disposed_ = true;
            current = tracks_[static_cast<std::size_t>(track)];
            // The entry now mixed from was already interrupted when the dropped one replaced it,
            // so it must not get a second Interrupt.
            interrupt = false;
        }
    }
    TrackEntry* entry = NewEntry(track, animation, loop, current);
    SetCurrent(track, entry, interrupt);
    return entry;
}

TrackEntry* AnimationState::Add(int track, const SkeletonClip* animation, bool loop, float delay) {
    if (!std::isfinite(delay)) delay = 0;
    TrackEntry* last = tracks_[static_cast<std::size_t>(track)];
    while (last && last->next_) last = last->next_;
    TrackEntry* entry = NewEntry(track, animation, loop, last);
    if (!last) {
        SetCurrent(track, entry, true);
        entry->delay_ = std::max(0.0f, delay);
        return entry;
    }
    last->next_ = entry;
    double at = delay;
    if (delay <= 0) {
        double d = last->animation_->duration;
        if (d > 0) {
            // End of the current loop: 5 seconds into a 2 second loop it is 2 * (1 + 2) = 6, and
            // with delay 0 and a mix of 0.5 the new entry starts at 5.5. A non-looping clip
            // already past its end counts from its present track time.
            double end = last->loop ? d * (1 + std::floor(last->trackTime_ / d)) : std::max(d, last->trackTime_);
            at = end + delay - entry->mixDuration;
        } else {
            at = last->trackTime_;
        }
    }
    entry->startAt_ = std::max(0.0, at);
    return entry;
}

namespace {
const SkeletonClip* FindClip(const SkeletonData& data, std::string_view name) {
    const SkeletonClip* c = data.FindAnimation(name);
    if (!c) Log::Warn("AnimationState: {} has no animation \"{}\"", data.name(), name);
    return c;
}
}  // namespace

TrackEntry* AnimationState::SetAnimation(int track, std::string_view animation, bool loop) {
    if (!ValidTrack(track)) return nullptr;
    const SkeletonClip* clip = FindClip(*data_, animation);
    if (!clip) return nullptr;
    TrackEntry* e = Set(track, clip, loop);
    // Outside a callback, this delivers Start before the entry is returned: handlers on the state
    // see it, handlers the caller then adds to the entry do not.
    Drain();
    return e;
}

TrackEntry* AnimationState::AddAnimation(int track, std::string_view animation, bool loop, float delay) {
    if (!ValidTrack(track)) return nullptr;
    const SkeletonClip* clip = FindClip(*data_, animation);
    if (!clip) return nullptr;
    TrackEntry* e = Add(track, clip, loop, delay);
    Drain();
    return e;
}

TrackEntry* AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    if (!ValidTrack(track)) return nullptr;
    TrackEntry* e = Set(track, &EmptyAnimation(), false);
    e->mixDuration = std::isfinite(mixDuration) && mixDuration > 0 ? mixDuration : 0;
    e->trackEnd = e->mixDuration;
    if (!(e->mixDuration > 0)) EndMixing(e);
    Drain();
    return e;
}

TrackEntry* AnimationState::AddEmptyAnimation(int track, float mixDuration, float delay) {
    if (!ValidTrack(track)) return nullptr;
    float mix = std::isfinite(mixDuration) && mixDuration > 0 ? mixDuration : 0;
    TrackEntry* last = tracks_[static_cast<std::size_t>(track)];
    TrackEntry* e = Add(track, &EmptyAnimation(), false, delay);
    // Add moved the start earlier by the mix time from the skeleton data; this exchanges it for
    // the requested one. With an end at 2, a data mix of 0.2 and 0.5 requested, 1.8 becomes 1.5.
    if (last && delay <= 0) e->startAt_ = std::max(0.0, e->startAt_ + e->mixDuration - mix);
    e->mixDuration = mix;
    e->trackEnd = mix;
    Drain();
    return e;
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || track >= kTrackCount) return;
    TrackEntry* current = tracks_[static_cast<std::size_t>(track)];
    if (!current) return;
    tracks_[static_cast<std::size_t>(track)] = nullptr;
    DisposeNext(current);
    Queue(Kind::End, current);
    current->disposed_ = true;
    EndMixing(current);
    Drain();
}

void AnimationState::ClearTracks() {
    for (int t = 0; t < kTrackCount; ++t) ClearTrack(t);
}

// Fires the events and completions of `entry` for its track time moving from `from` to `to`.
void AnimationState::Advance(TrackEntry& entry, double from, double to, bool firesEvents) {
    const SkeletonClip& a = *entry.animation_;
    // The first advance also takes in events at `from` itself. Later windows exclude it, so an
    // event on the border of two updates does not fire twice.
    bool first = !entry.updated_;
    entry.updated_ = true;
    double d = a.duration;
    if (!(d > 0)) {
        if (first) Queue(Kind::Complete, &entry);
        return;
    }
    auto inWindow = [&](double t) { return (t > from || (first && t >= from)) && t <= to; };
    if (!entry.loop) {
        if (firesEvents)
            for (const auto& ev : a.events)
                if (inWindow(ev.time)) Queue(Kind::Event, &entry, ev);
        // Holds in the step that crosses the end, so Complete is not repeated while the track time
        // runs on past it.
        if (from < d && to >= d) Queue(Kind::Complete, &entry);
        return;
    }
    // Looping: walk the cycles the window covers (bounded, so a huge step cannot stall a frame).
    double cycle = std::floor(from / d);
    for (int n = 0; n < 64 && cycle * d <= to; ++n, cycle += 1) {
        double base = cycle * d;
        if (firesEvents)
            for (const auto& ev : a.events) {
                double t = base + ev.time;
                // An event at or past the end would fall into the next cycle, so a looping clip
                // skips it. From 3.5 to 4.5 in a 2 second clip, an event at 1.8 fires (3.8), then
                // Complete (4), then an event at 0.2 (4.2).
                if (ev.time < d && inWindow(t)) Queue(Kind::Event, &entry, ev);
            }
        double end = base + d;
        if (end > from && end <= to) Queue(Kind::Complete, &entry);
    }
}

void AnimationState::Update(float delta) {
    Purge();
    if (!std::isfinite(delta) || delta < 0) delta = 0;
    double dt = static_cast<double>(delta) * timeScale;
    if (dt < 0) dt = 0;
    for (int t = 0; t < kTrackCount; ++t) {
        TrackEntry* e = tracks_[static_cast<std::size_t>(t)];
        if (!e) continue;
        double step = dt * e->timeScale;
        if (e->delay_ > 0) {
            e->delay_ -= static_cast<float>(step);
            if (e->delay_ > 0) continue;
            // The part of the step beyond the delay is played: 0.1 left and a step of 0.25 gives
            // 0.15.
            step = -e->delay_;
            e->delay_ = 0;
        }
        double from = e->trackTime_;
        e->trackTime_ += step;
        Advance(*e, from, e->trackTime_, true);

        // What it mixes from plays on until the mix is over.
        if (e->mixingFrom_) {
            for (TrackEntry* f = e->mixingFrom_; f; f = f->mixingFrom_) {
                double ff = f->trackTime_;
                f->trackTime_ += dt * f->timeScale;
                Advance(*f, ff, f->trackTime_, false);
            }
            e->mixTime_ += dt;
            if (e->mixTime_ >= e->mixDuration) EndMixing(e);
        }

        // The next queued entry starts once this one reached its start time; the time past
        // that point carries over into it.
        while (e->next_ && e->trackTime_ >= e->next_->startAt_) {
            TrackEntry* n = e->next_;
            double over = e->trackTime_ - n->startAt_;
            e->next_ = nullptr;
            SetCurrent(t, n, true);
            double nf = 0;
            // The surplus goes through both time scales: 0.2 over at scale 2 is 0.1 seconds of
            // state time, which is 0.05 at scale 0.5.
            n->trackTime_ = e->timeScale != 0 ? over / e->timeScale * n->timeScale : 0;
            Advance(*n, nf, n->trackTime_, true);
            // Going on with the new entry lets several short ones pass within one update.
            e = n;
        }

        // The default trackEnd is infinite, which keeps an entry current after its animation has
        // ended.
        if (e->trackTime_ >= e->trackEnd && !e->mixingFrom_ && !e->next_) {
            tracks_[static_cast<std::size_t>(t)] = nullptr;
            Queue(Kind::End, e);
            e->disposed_ = true;
        }
    }
    // Callbacks wait until all tracks are done, since one that sets or clears a track would change
    // the links the loop above walks.
    Drain();
}

}  // namespace Engine
