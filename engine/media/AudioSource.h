#pragma once
// A sound player as state: which clip, how loud, whether and where it is playing. Nothing is
// heard; the play position moves on the runtime clock (real frame time times the pitch, so
// the game's time scale does not slow sounds), and a clip that is not looped stops by itself
// once its length has been played.
//
//   auto* source = go->AddComponent<AudioSource>();
//   source->SetClip(AudioClip::Load("Sound/1/bgm_main"));
//   source->SetLoop(true);
//   source->Play();
//
// Template values: "clip" (resource path), "volume", "mute", "loop", "pitch", "playOnAwake".
#include "engine/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class AudioClip;

// Window functions of a spectrum read (accepted for the callers' sake; the data is silent).
enum class FFTWindow { Rectangular, Triangle, Hamming, Hanning, Blackman, BlackmanHarris };

class AudioSource final : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Assigning a clip stops what plays and rewinds.
    void SetClip(std::shared_ptr<AudioClip> clip);
    // The clip's name, "" without one.
    std::string clipName() const;
    // The clip's length in seconds, 0 without one.
    float clipLength() const;

    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1
    bool mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);  // clamped to -3..3; negative plays backwards
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool on) { playOnAwake_ = on; }

    // Starts the clip from the current position when stopped (0 unless SetTime moved it), from
    // the start when playing or paused. Without a clip nothing plays.
    void Play();
    // Plays after `delay` seconds of the same frame time the source plays in.
    void PlayDelayed(float delay);
    void Pause();
    void UnPause();
    // Stops the clip and every one-shot and rewinds to 0.
    void Stop();
    // Plays `clip` once beside the main clip, at volume × volumeScale; it counts towards
    // isPlaying until it has been played through and does not change clip().
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

    // True while the clip or a one-shot plays (false while paused).
    bool isPlaying() const;
    bool isPaused() const { return paused_; }

    // Play position in seconds within the clip.
    float time() const { return static_cast<float>(time_); }
    // Moves the play position (clamped into the clip; ignored without a clip).
    void SetTime(float seconds);

    // Fills `samples` (its size is kept) with zeros: there is no sound to analyse.
    void GetSpectrumData(std::vector<float>& samples, int channel, FFTWindow window) const;
    void GetOutputData(std::vector<float>& samples, int channel) const;

    // Advances the play position by `seconds` (the frame update calls it; exposed for owners
    // that drive sources themselves).
    void Advance(double seconds);

    void VisitProperties(PropertyVisitor& visitor) override;
    void OnPropertiesChanged() override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float volume = 1;
        double remaining = 0;
    };

    std::shared_ptr<AudioClip> clip_;
    std::string clipPath_;  // the template's "clip"
    float volume_ = 1;
    bool mute_ = false;
    bool loop_ = false;
    float pitch_ = 1;
    bool playOnAwake_ = true;
    bool awakePlayDone_ = false;
    bool playing_ = false;
    bool paused_ = false;
    double time_ = 0;
    double delay_ = 0;  // left of a PlayDelayed
    std::int64_t startFrame_ = -1;  // frame in which Play ran: its update does not advance
    std::vector<OneShot> oneShots_;
};

// Where sounds are heard from: carried by cameras in templates. Nothing to do headless.
class AudioListener final : public Component {
protected:
    bool WantsFrameUpdates() const override { return false; }
};

}  // namespace Engine
