/*
 * Keeps a list of named clips and a clock for the one that is playing. playing_ is an index into
 * clips_, or -1 for none, so a change to the list must keep it on the same clip.
 * OnPropertiesChanged loads the clips by path and sets the default, Start may play it, and Update
 * moves the clock until the clip wraps round or stops.
 */
#include "engine/media/Animation.h"

#include "engine/Log.h"
#include "engine/Properties.h"
#include "engine/Time.h"
#include "engine/media/AnimationClip.h"

#include <cmath>

namespace Engine {

Animation::Animation() = default;
Animation::~Animation() = default;

int Animation::Find(std::string_view name) const {
    for (std::size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].name == name) return static_cast<int>(i);
    return -1;
}

void Animation::AddClip(std::shared_ptr<AnimationClip> clip, std::string_view name) {
    if (!clip) return;
    std::string key = name.empty() ? clip->name() : std::string(name);
    if (int i = Find(key); i >= 0) {
        // A known name gets its clip replaced in place, so indices stay valid and a playing entry
        // keeps its time.
        clips_[static_cast<std::size_t>(i)].clip = std::move(clip);
        return;
    }
    clips_.push_back({std::move(key), std::move(clip)});
}

void Animation::RemoveClip(std::string_view name) {
    int i = Find(name);
    if (i < 0) return;
    // Stopping comes before the erase, while the index is still valid. With clip 3 playing,
    // removing clip 1 moves it to 2.
    if (playing_ == i) Stop();
    else if (playing_ > i) --playing_;
    clips_.erase(clips_.begin() + i);
}

std::shared_ptr<AnimationClip> Animation::GetClip(std::string_view name) const {
    int i = Find(name);
    return i < 0 ? nullptr : clips_[static_cast<std::size_t>(i)].clip;
}

float Animation::GetLength(std::string_view name) const {
    auto c = GetClip(name);
    return c ? c->length() : 0.0f;
}

bool Animation::Play() { return Play(defaultClip_); }

bool Animation::Play(std::string_view name) {
    int i = Find(name);
    if (i < 0) {
        Log::Warn("Animation: no clip \"{}\"", name);
        return false;
    }
    playing_ = i;
    time_ = 0;
    startFrame_ = Time::frameCount();
    return true;
}

void Animation::Stop() {
    playing_ = -1;
    time_ = 0;
}

void Animation::Stop(std::string_view name) {
    if (IsPlaying(name)) Stop();
}

bool Animation::IsPlaying(std::string_view name) const {
    return playing_ >= 0 && clips_[static_cast<std::size_t>(playing_)].name == name;
}

std::string Animation::playingClip() const {
    return playing_ >= 0 ? clips_[static_cast<std::size_t>(playing_)].name : std::string();
}

void Animation::Advance(double seconds) {
    // The negated comparison turns away NaN as well as zero and negative steps.
    if (playing_ < 0 || !(seconds > 0)) return;
    const AnimationClip& c = *clips_[static_cast<std::size_t>(playing_)].clip;
    time_ += seconds;
    if (time_ < c.length()) return;
    // Wrapping keeps the overshoot: at length 2, a time of 2.2 goes on from 0.2. A clip of length
    // 0 stops even if it loops, since fmod by 0 gives NaN.
    if (c.loop() && c.length() > 0) time_ = std::fmod(time_, static_cast<double>(c.length()));
    else Stop();
}

void Animation::Start() {
    if (playAutomatically_ && !defaultClip_.empty() && playing_ < 0) Play();
}

void Animation::Update() {
    // The frame that called Play is skipped, so its delta does not cut into the clip's beginning.
    if (startFrame_ == Time::frameCount()) return;
    Advance(Time::deltaTime());
}

void Animation::VisitProperties(PropertyVisitor& v) {
    v.Field("clip", defaultClipPath_);
    v.Field("clips", clipPaths_);
    v.Field("playAutomatically", playAutomatically_);
}

void Animation::OnPropertiesChanged() {
    auto load = [this](const std::string& path) -> std::string {
        auto clip = AnimationClip::Load(path);
        if (!clip) {
            Log::Warn("Animation: no clip \"{}\"", path);
            return {};
        }
        std::string name = clip->name();
        AddClip(std::move(clip));
        return name;
    };
    for (const auto& p : clipPaths_)
        if (!p.empty()) load(p);
    // A failed load returns an empty name, and Start then plays nothing.
    if (!defaultClipPath_.empty()) defaultClip_ = load(defaultClipPath_);
}

}  // namespace Engine
