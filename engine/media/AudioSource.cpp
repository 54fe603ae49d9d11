/*
 * Models playback of one main clip and a list of one-shots as plain state. Update feeds unscaled
 * frame time to Advance, which counts down the one-shots, uses up any start delay and then moves
 * the main position by pitch. One pause flag and one start frame serve both kinds of sound. Values
 * loaded through properties bypass the setters, so OnPropertiesChanged clamps them again and
 * resolves the clip path.
 */
#include "engine/media/AudioSource.h"

#include "engine/Log.h"
#include "engine/Properties.h"
#include "engine/Time.h"
#include "engine/media/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace Engine {

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

// One-shots keep playing; only the main clip's state is reset.
void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    playing_ = false;
    paused_ = false;
    delay_ = 0;
    time_ = 0;
    clip_ = std::move(clip);
    clipPath_ = clip_ ? clip_->path() : std::string();
}

std::string AudioSource::clipName() const { return clip_ ? clip_->name() : std::string(); }
float AudioSource::clipLength() const { return clip_ ? clip_->length() : 0.0f; }

void AudioSource::SetVolume(float volume) {
    if (!std::isfinite(volume)) return;
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float pitch) {
    if (!std::isfinite(pitch)) return;
    pitch_ = std::clamp(pitch, -3.0f, 3.0f);
}

void AudioSource::Play() {
    if (!clip_) return;
    if (playing_ || paused_) time_ = 0;
    // Backward play from 0 would end on the first step, so it starts at the clip's end.
    if (pitch_ < 0 && time_ <= 0) time_ = clip_->length();
    playing_ = true;
    paused_ = false;
    delay_ = 0;
    startFrame_ = Time::frameCount();
}

void AudioSource::PlayDelayed(float delay) {
    Play();
    // Play clears the delay, so it has to be set afterwards.
    if (playing_ && std::isfinite(delay) && delay > 0) delay_ = delay;
}

void AudioSource::Pause() {
    if (!playing_ && oneShots_.empty()) return;
    paused_ = true;
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    startFrame_ = Time::frameCount();
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    delay_ = 0;
    time_ = 0;
    oneShots_.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) return;
    if (!std::isfinite(volumeScale) || volumeScale < 0) volumeScale = 0;
    oneShots_.push_back({clip, volumeScale, static_cast<double>(clip->length())});
    paused_ = false;
    startFrame_ = Time::frameCount();
}

bool AudioSource::isPlaying() const { return !paused_ && (playing_ || !oneShots_.empty()); }

void AudioSource::SetTime(float seconds) {
    if (!clip_ || !std::isfinite(seconds)) return;
    time_ = std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(clip_->length()));
}

void AudioSource::GetSpectrumData(std::vector<float>& samples, int, FFTWindow) const {
    std::fill(samples.begin(), samples.end(), 0.0f);
}

void AudioSource::GetOutputData(std::vector<float>& samples, int) const {
    std::fill(samples.begin(), samples.end(), 0.0f);
}

void AudioSource::Advance(double seconds) {
    // The negated comparison also turns NaN away.
    if (paused_ || !(seconds > 0)) return;
    // One-shots play at the source's pitch too, but never backwards.
    double rate = std::fabs(static_cast<double>(pitch_));
    for (auto& shot : oneShots_) shot.remaining -= seconds * rate;
    std::erase_if(oneShots_, [](const OneShot& s) { return s.remaining <= 0; });

    if (!playing_ || !clip_) return;
    if (delay_ > 0) {
        delay_ -= seconds;
        if (delay_ > 0) return;
        // Time left over from the delay goes into playback: a 0.3 s delay and a 0.5 s step play
        // 0.2 s.
        seconds = -delay_;
        delay_ = 0;
    }
    double length = clip_->length();
    time_ += seconds * static_cast<double>(pitch_);
    // Without this branch a looped clip of length 0 would reach fmod with a zero divisor and get
    // NaN as its position.
    if (length <= 0) {
        time_ = 0;
        if (!loop_) playing_ = false;
        return;
    }
    if (time_ >= length || time_ < 0) {
        if (loop_) {
            time_ = std::fmod(time_, length);
            // fmod keeps the sign, so with length 2 a position of 2.5 becomes 0.5, while -0.5
            // becomes 1.5.
            if (time_ < 0) time_ += length;
        } else {
            playing_ = false;
            time_ = 0;
        }
    }
}

void AudioSource::Awake() {
    if (playOnAwake_ && clip_) {
        awakePlayDone_ = true;
        Play();
    }
}

void AudioSource::Update() {
    if (startFrame_ == Time::frameCount()) return;  // started during this frame
    Advance(Time::unscaledDeltaTime());
}

void AudioSource::OnDisable() {
    // An idle source is left alone and so keeps a position set by SetTime.
    if (playing_ || !oneShots_.empty()) Stop();
}

void AudioSource::VisitProperties(PropertyVisitor& v) {
    v.Field("clip", clipPath_);
    v.Field("volume", volume_);
    v.Field("mute", mute_);
    v.Field("loop", loop_);
    v.Field("pitch", pitch_);
    v.Field("playOnAwake", playOnAwake_);
}

void AudioSource::OnPropertiesChanged() {
    volume_ = std::isfinite(volume_) ? std::clamp(volume_, 0.0f, 1.0f) : 1.0f;
    pitch_ = std::isfinite(pitch_) ? std::clamp(pitch_, -3.0f, 3.0f) : 1.0f;
    // Copied because SetClip overwrites clipPath_, with an empty string when loading failed.
    // Restoring it below keeps the requested path, so a later call tries again. An unchanged path
    // leaves the playing clip untouched.
    std::string path = clipPath_;
    if (path.empty()) {
        SetClip(nullptr);
    } else if (!clip_ || clip_->path() != path) {
        auto clip = AudioClip::Load(path);
        if (!clip) Log::Warn("AudioSource: no clip \"{}\"", path);
        SetClip(std::move(clip));
        clipPath_ = path;
    }
    // Values applied after Awake (a template) still get the play on awake, once.
    if (playOnAwake_ && clip_ && !awakePlayDone_ && isActiveAndEnabled()) {
        awakePlayDone_ = true;
        Play();
    }
}

}  // namespace Engine
