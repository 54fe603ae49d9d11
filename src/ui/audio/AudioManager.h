#pragma once
// Plays every sound of the game on six fixed channels (music, click effects, interactive sounds,
// other effects, voice, ambience), each an AudioSource on a child object of the manager.
//
//   AudioManager::Instance()->Init();                  // start-up: makes the channels
//   AudioManager::Instance()->Play(2001);              // a row of the sound table, on its channel
//   AudioManager::Instance()->PlayVoice(5001, [] { ... });   // called once when the voice is over
//
// A sound id names a row of the sound table (SoundModel); the row's type is the channel and its
// resName the clip, a built-in resource at "Sound/<type>/<resName>", loaded at every play.
// Music changes cross-fade: the playing track fades out over 1 s, then the new one starts (with
// its own fade-in). Only one fade runs per channel: a new request replaces a fade in progress,
// and a replaced or finished fade-out leaves the channel at its stored volume.
// Channel volumes come from the preferences "MUSIC_VOLUME" (music, ambience), "EFFECT_VOLUME"
// (click and other effects) and "SOUND_VOLUME" (voice, interactive) when the channel is made;
// the settings screen changes them through the setters, which store nothing.
//
// The manager survives a restart (UnInit does nothing) and pauses every channel while the
// application is in the background. Main thread only.
#include "core/util/ComponentSingletonProperty.h"
#include "core/util/ISingleton.h"
#include "core/util/ManagerBase.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "ui/audio/AudioType.h"

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Engine {
class AudioClip;
class AudioSource;
}

namespace Norvane {

class AudioManager : public ManagerBase, public ISingleton {
public:
    using Action = std::function<void()>;

    static constexpr float _defaultVolume = 1.0f;
    // The constant of the constants table that divides the default music and effect volumes.
    // Seconds between the end of a track and its end callback.
    static constexpr double MusicEndDelay = 2.0;
    static constexpr double VoiceEndDelay = 0.1;

    static constexpr const char* MUSIC_VOLUME = "MUSIC_VOLUME";
    static constexpr const char* EFFECT_VOLUME = "EFFECT_VOLUME";
    static constexpr const char* SOUND_VOLUME = "SOUND_VOLUME";

    struct VoiceInfoStruct {
        int id = 0;
        std::shared_ptr<Action> callback;  // emptied once called (shared with the end watch)
        Engine::RoutineHandle voiceRoutine;
    };

    static AudioManager* Instance() { return ComponentSingletonProperty<AudioManager>::Instance(); }
    // Adds the manager's Init and UnInit to the start-up order.
    static void RegisterManager();

    void OnSingletonInit() override {}
    // Makes the missing channels with their stored volumes and reads the volume scale.
    void Init();
    void UnInit() {}

    // ---- playing ----
    // `id` as a decimal integer; played as Play(id, false, forceLoop, duration, true).
    void Play(std::string_view id, bool fadein = false, bool forceLoop = false, float duration = 1.0f);
    void Play(int id, bool fadein = false, bool forceLoop = false, float duration = 1.0f, bool bgmLoop = true);
    // Plays the row and calls `callback` once, MusicEndDelay seconds after the music channel has
    // stopped playing (never while the application is paused). Replaces the previous watch.
    template <class F>
        requires std::is_invocable_v<F&>
    void Play(int id, F&& callback, bool fadein = false, bool forceLoop = false, float duration = 1.0f,
              bool bgmLoop = true) {
        PlayWithCallback(id, Action(std::forward<F>(callback)), fadein, forceLoop, duration, bgmLoop);
    }
    void PlayWithCallback(int id, Action callback, bool fadein, bool forceLoop, float duration, bool bgmLoop);
    // Plays the row and calls `callback` once: VoiceEndDelay seconds after the voice channel has
    // stopped, or at once when the next voice request replaces this one.
    void PlayVoice(int id, Action callback, bool fadein = false, bool forceLoop = false, float duration = 1.0f);

    void PlayBgm(const std::string& bgmName, bool fadein, float duration, bool forceLoop);
    void PlayOnClickSfx(const std::string& sfxName);
    void PlayInteractive(const std::string& bgmName);
    void PlayOtherSfx(const std::string& sfxName, bool loop);
    void PlayVoice(const std::string& voiceName);
    void PlayEnv(const std::string& envName);

    // ---- stopping ----
    void Stop(AudioType audioType, bool fadeout = false, float duration = 1.0f);
    void Stop(int id, bool fadeout = false, float duration = 1.0f);
    void StopBgm(bool fadeout = false, Action fadeoutCb = {}, float duration = 1.0f);
    // Each stops its channel when it plays and audioName is empty or the name of its clip.
    void StopOnClickSfx(const std::string& audioName);
    void StopInteractive(const std::string& audioName);
    void StopVoice(const std::string& audioName);
    void StopOtherSfx(const std::string& audioName, bool fadeout, float duration);
    // The name is ignored.
    void StopEnv(const std::string& audioName);
    // true pauses the music; false plays it (from the start when it was paused).
    void PauseBgm(bool pause);

    // ---- state ----
    bool IsPlaying(AudioType audioType) const;
    bool IsBgmAudioPlaying() const { return IsPlaying(AudioType::Bgm); }
    bool IsOnClickSfxPlaying() const { return IsPlaying(AudioType::Sfx); }
    bool IsInteractiveAudioPlaying() const { return IsPlaying(AudioType::Interactive); }
    bool IsOtherSfxAudioPlaying() const { return IsPlaying(AudioType::Othersfx); }
    bool IsVoiceAudioPlaying() const { return IsPlaying(AudioType::Voice); }
    bool IsEnvAudioPlaying() const { return IsPlaying(AudioType::Env); }
    // `bgmName` is a sound id: true when its row's clip is the music that plays.
    bool IsPlayingBgm(std::string_view bgmName) const;
    bool IsPlayingVoice(std::string_view voiceName) const;
    // Length of the clip assigned to the channel (playing or not); 0 without one.
    float GetCurClipLength(AudioType type) const;
    int currentBgm() const { return _currentBgm; }
    int volumeScale() const { return volumeScale_; }

    // ---- volumes (nothing is stored) ----
    void SetBgmAudioValue(float value);
    float GetBgmAudioValue() const;
    void SetFxAudioValue(float value);
    float GetFxAudioValue() const;
    void SetAudioValue(float value);
    float GetAudioValue() const;
    void SetOtherAudioValue(float value);
    float GetOtherAudioValue() const;
    void SetVoiceAudioValue(float value);
    float GetVoiceAudioValue() const;
    void SetEnvAudioValue(float value);
    float GetEnvAudioValue() const;

    // The channel's source (nullptr before Init or for None).
    Engine::AudioSource* Source(AudioType type) const;
    // The pending voice request, or nullptr.
    const VoiceInfoStruct* pendingVoice() const { return _VoiceInfoStruct.get(); }

    // The application goes to (true) or comes back from the background.
    void OnApplicationPause(bool pauseStatus) override;

private:
    struct Channel {
        Engine::Ref<Engine::AudioSource> source;
        Engine::TweenRef fade;  // the channel's running fade, if any
    };

    Channel* ChannelOf(AudioType type);
    const Channel* ChannelOf(AudioType type) const;
    // The stored volume of the channel's key with its default.
    float StoredVolume(AudioType type) const;
    // Ends a running fade of the channel without its completion and puts the stored volume back.
    void CancelFade(AudioType type);
    std::shared_ptr<Engine::AudioClip> LoadClip(AudioType type, const std::string& name) const;
    void StartBgm(const std::string& bgmName, bool fadein, float duration, bool forceLoop);
    bool StopIfNamed(AudioType type, const std::string& audioName);
    void SetVolume(AudioType type, float value);
    float GetVolume(AudioType type) const;
    Engine::Routine CheckPlayOver(Engine::Ref<Engine::AudioSource> audio, std::shared_ptr<Action> callback,
                                  double delaycall);

    Channel channels_[7];
    int _currentBgm = -1;
    int volumeScale_ = 1;
    Engine::RoutineHandle _whisperRoutine;
    std::shared_ptr<Action> whisperCallback_;
    std::shared_ptr<VoiceInfoStruct> _VoiceInfoStruct;
    bool _isAppPaused = false;
};

}  // namespace Norvane
