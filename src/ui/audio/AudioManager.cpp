/*
 * Turns a sound id into a clip on one of the manager's child audio sources. Play looks the id up
 * in the sound table and switches on the row's type; the method for that channel then loads the
 * clip and starts it, and Stop by id takes the same route. Init has to run first: until then
 * Source gives nullptr and the channel methods return without a sound. Bgm and Othersfx are the
 * two channels that fade; the running tween is kept in the channel, and a new clip or a stop on
 * them first goes through CancelFade. End callbacks come from CheckPlayOver, a coroutine that
 * polls a source once a frame.
 */
#include "ui/audio/AudioManager.h"

#include "core/boot/CoreConstants.h"
#include "core/boot/ManagerRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "ui/audio/SoundModel.h"

#include <optional>
#include <charconv>
#include <cmath>

namespace Norvane {

namespace {

// One row per channel. A volumeKey may be shared, so changing the preference behind MUSIC_VOLUME
// affects both Bgm and Env. The row's position decides only the order of the child objects; the
// slot in channels_ comes from the enum value.
struct ChannelInfo {
    AudioType type;
    const char* objectName;
    const char* volumeKey;
    bool scaledDefault;  // default volume _defaultVolume / volumeScale (else _defaultVolume)
};

// In the order the channels are made.
constexpr ChannelInfo kChannels[] = {
    {AudioType::Bgm, "BgmAudio", AudioManager::MUSIC_VOLUME, true},
    {AudioType::Interactive, "InteractiveAudio", AudioManager::SOUND_VOLUME, false},
    {AudioType::Sfx, "OnClickAudio", AudioManager::EFFECT_VOLUME, true},
    {AudioType::Othersfx, "OtherAudio", AudioManager::EFFECT_VOLUME, true},
    {AudioType::Voice, "VoiceAudio", AudioManager::SOUND_VOLUME, false},
    {AudioType::Env, "EnvAudio", AudioManager::MUSIC_VOLUME, true},
};

// A linear search over six rows. It gives nullptr for a type without a channel, which StoredVolume
// answers with the plain default.
const ChannelInfo* InfoOf(AudioType type) {
    for (const ChannelInfo& info : kChannels)
        if (info.type == type) return &info;
    return nullptr;
}

// A decimal integer as the sound ids are written: optional blanks around, optional sign.
std::optional<int> ParseId(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // std::from_chars accepts a minus sign but no plus, so a leading plus is removed by hand.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be consumed. For "12a" from_chars reads 12 and stops at the letter, so
    // end is not the end of the text and the id is refused; a number too large for int is refused
    // through ec.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The name logged is the bare clip name, without the "Sound/<type>/" part of the path that was
// tried.
void LogMissingClip(const std::string& name) {
    Engine::Log::Error("<color=red>[AudioManager]</color> Sound name: \"{}\" can't found res", name);
}

// Shared by Play and Stop by id, so the message alone does not tell which of the two was asked
// for.
void LogMissingRow(int id) {
    Engine::Log::Error("<color=green>[AudioManager]</color> SoundTable does not exist such id :{}", id);
}

}  // namespace

// The lambdas capture nothing and look the instance up when they run, so no pointer to a manager
// is held between registration and start-up.
void AudioManager::RegisterManager() {
    ManagerRegistry::Register(
        ManagerId::AudioManager,
        [] {
            if (AudioManager* m = Instance()) m->Init();
        },
        [] {
            if (AudioManager* m = Instance()) m->UnInit();
        });
}

void AudioManager::Init() {
    int scale = CoreConstants::GetInt(CoreConstants::VolumeScale, 1);
    if (scale <= 0) {
        // A zero or negative scale would make the default volumes infinite or negative.
        Engine::Log::Warn("[AudioManager] volume scale {} from constant {} is not positive; 1 is used", scale,
                          CoreConstants::VolumeScale);
        scale = 1;
    }
    // Must be set before the loop below, because StoredVolume divides by it when it works out a
    // default.
    volumeScale_ = scale;
    for (const ChannelInfo& info : kChannels) {
        Channel& channel = *ChannelOf(info.type);
        // Makes Init repeatable: a channel that already has its source keeps it, together with
        // whatever volume a setter has given it since.
        if (channel.source) continue;
        Engine::GameObject* child = Engine::GameObject::Create(info.objectName, gameObject());
        auto* source = child->AddComponent<Engine::AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetVolume(StoredVolume(info.type));
        channel.source = source;
    }
}

// The slot index is the enum value itself: types 1 to 6 use slots 1 to 6, hence the seven entries
// of channels_. Methods that dereference the result without a check pass a fixed channel constant.
AudioManager::Channel* AudioManager::ChannelOf(AudioType type) {
    return IsChannel(type) ? &channels_[static_cast<int>(type)] : nullptr;
}

const AudioManager::Channel* AudioManager::ChannelOf(AudioType type) const {
    return IsChannel(type) ? &channels_[static_cast<int>(type)] : nullptr;
}

Engine::AudioSource* AudioManager::Source(AudioType type) const {
    const Channel* channel = ChannelOf(type);
    return channel ? channel->source.Get() : nullptr;
}

float AudioManager::StoredVolume(AudioType type) const {
    const ChannelInfo* info = InfoOf(type);
    if (!info) return _defaultVolume;
    // Only the default is divided, never a stored preference. With a scale of 10 and nothing
    // stored, music starts at 1.0 / 10 = 0.1; with 0.8 stored it starts at 0.8.
    float fallback = info->scaledDefault ? _defaultVolume / static_cast<float>(volumeScale_) : _defaultVolume;
    return Engine::Preferences::GetFloat(info->volumeKey, fallback);
}

void AudioManager::CancelFade(AudioType type) {
    Channel* channel = ChannelOf(type);
    // Without an active fade the volume is left alone, so a value given through a setter survives
    // this call.
    if (!channel || !channel->fade.IsActive()) return;
    // Killing without completion means OnComplete does not run. For music that drops the track
    // waiting behind a fade-out, which is how a later request replaces an earlier one.
    channel->fade.Kill(false);
    channel->fade = {};
    if (Engine::AudioSource* source = channel->source.Get()) source->SetVolume(StoredVolume(type));
}

std::shared_ptr<Engine::AudioClip> AudioManager::LoadClip(AudioType type, const std::string& name) const {
    // The folder is the number of the channel: row 2001 with type 2 and resName "click" loads
    // "Sound/2/click".
    std::string path = "Sound/" + std::to_string(static_cast<int>(type)) + "/" + name;
    // An empty name is not looked up at all, but is logged like a missing clip. Callers must
    // expect nullptr: PlayOnClickSfx gives up on it, while the other play methods assign it and
    // leave the channel without a clip.
    auto clip = name.empty() ? nullptr : Engine::AudioClip::Load(path);
    if (!clip) LogMissingClip(name);
    return clip;
}

// ---- playing ----

void AudioManager::Play(std::string_view id, bool /*fadein*/, bool forceLoop, float duration) {
    std::optional<int> parsed = ParseId(id);
    if (!parsed) {
        Engine::Log::Error("<color=green>[AudioManager]</color> Sound id: \"{}\" can't parse form string res", id);
        return;
    }
    // The last argument is bgmLoop, so music started through a text id loops.
    Play(*parsed, false, forceLoop, duration, true);
}

// The options reach only some channels: duration and bgmLoop matter for Bgm, forceLoop for
// Othersfx. The fadein argument is not read.
void AudioManager::Play(int id, bool /*fadein*/, bool forceLoop, float duration, bool bgmLoop) {
    const Sound* row = SoundModel::Instance().GetSoundById(id);
    if (!row) {
        LogMissingRow(id);
        return;
    }
    // Copy: a callback run from here may reload the table.
    const std::string resName = row->resName;
    // The row's type is a plain number from the table, so it can name no channel at all; a row of
    // type 7 ends in the default case and plays nothing.
    switch (static_cast<AudioType>(row->type)) {
        case AudioType::Bgm:
            // Music started by id always fades in.
            PlayBgm(resName, true, duration, bgmLoop);
            // Has to follow PlayBgm, since the StopBgm inside it resets the field to -1. During a
            // cross-fade the field therefore already names the new track while the old one is
            // still heard.
            _currentBgm = id;
            break;
        case AudioType::Sfx: PlayOnClickSfx(resName); break;
        case AudioType::Interactive: PlayInteractive(resName); break;
        case AudioType::Othersfx: PlayOtherSfx(resName, forceLoop); break;
        case AudioType::Voice: PlayVoice(resName); break;
        case AudioType::Env: PlayEnv(resName); break;
        default: break;  // not a channel: ignored
    }
}

void AudioManager::PlayWithCallback(int id, Action callback, bool /*fadein*/, bool forceLoop, float duration,
                                    bool bgmLoop) {
    // The old watch is stopped before the new sound starts, and its callback is dropped without
    // being called. PlayVoice differs here: it calls the callback it replaces.
    if (_whisperRoutine) StopCoroutine(_whisperRoutine);
    _whisperRoutine = {};
    Play(id, false, forceLoop, duration, bgmLoop);
    whisperCallback_ = std::make_shared<Action>(std::move(callback));
    // The watch follows the music source, not a particular track. In a cross-fade the old track is
    // stopped and the new one started within one tween completion, so the polling does not take
    // the change for an end.
    _whisperRoutine = StartCoroutine(CheckPlayOver(ChannelOf(AudioType::Bgm)->source, whisperCallback_, MusicEndDelay));
}

void AudioManager::PlayVoice(int id, Action callback, bool /*fadein*/, bool forceLoop, float duration) {
    // Moving the request out leaves the member empty before the callback runs, so a PlayVoice made
    // from inside that callback does not find the same request again.
    if (std::shared_ptr<VoiceInfoStruct> previous = std::move(_VoiceInfoStruct)) {
        _VoiceInfoStruct.reset();
        if (previous->voiceRoutine) StopCoroutine(previous->voiceRoutine);
        if (previous->callback && *previous->callback) {
            // The function is moved out and the shared slot emptied before the call. The slot is
            // shared with the end watch, so this is what keeps the callback to a single call.
            Action cb = std::move(*previous->callback);
            *previous->callback = nullptr;
            cb();
        }
    }
    Play(id, false, forceLoop, duration, true);
    auto info = std::make_shared<VoiceInfoStruct>();
    info->id = id;
    info->callback = std::make_shared<Action>(std::move(callback));
    // A callback of the request replaced above may have made a request of its own: this one wins.
    if (std::shared_ptr<VoiceInfoStruct> intervening = std::move(_VoiceInfoStruct)) {
        if (intervening->voiceRoutine) StopCoroutine(intervening->voiceRoutine);
        if (intervening->callback && *intervening->callback) {
            Action cb = std::move(*intervening->callback);
            *intervening->callback = nullptr;
            cb();
        }
    }
    _VoiceInfoStruct = info;
    // Started even when Play found no row or no clip. The source is then silent, the watch sees it
    // as over, and the callback comes after VoiceEndDelay.
    info->voiceRoutine = StartCoroutine(CheckPlayOver(ChannelOf(AudioType::Voice)->source, info->callback, VoiceEndDelay));
}

void AudioManager::PlayBgm(const std::string& bgmName, bool fadein, float duration, bool forceLoop) {
    Engine::AudioSource* music = Source(AudioType::Bgm);
    if (!music) return;
    if (music->isPlaying()) {
        // The continuation may run a second later, when the manager may be gone, so it holds a Ref
        // and checks it instead of capturing this.
        Engine::Ref<AudioManager> self = this;
        // The fadein flag also decides how the old track leaves. When true it fades for a fixed
        // second, whatever duration says; when false StopBgm stops it and calls the continuation
        // before returning.
        StopBgm(
            fadein,
            [self, bgmName, fadein, duration, forceLoop] {
                if (AudioManager* m = self.Get()) m->StartBgm(bgmName, fadein, duration, forceLoop);
            },
            1.0f);
        return;
    }
    StartBgm(bgmName, fadein, duration, forceLoop);
}

void AudioManager::StartBgm(const std::string& bgmName, bool fadein, float duration, bool forceLoop) {
    Channel& channel = *ChannelOf(AudioType::Bgm);
    Engine::AudioSource* music = channel.source.Get();
    if (!music) return;
    // A source that is not playing, for example paused music, reaches this point without StopBgm,
    // so a fade may still be active. Left running it would write the volume against the new one.
    CancelFade(AudioType::Bgm);
    music->SetLoop(forceLoop);
    music->SetClip(LoadClip(AudioType::Bgm, bgmName));
    if (fadein) {
        // The tween reads its starting value from the source, so the volume must be 0 first. It
        // climbs to the stored preference, not to a value set through SetBgmAudioValue.
        music->SetVolume(0);
        Engine::Ref<Engine::AudioSource> ref = music;
        channel.fade = Engine::Tweens::To([ref] { return ref ? ref->volume() : 0.0f; },
                                          [ref](float v) {
                                              if (ref) ref->SetVolume(v);
                                          },
                                          StoredVolume(AudioType::Bgm), duration)
                           .SetTarget(music);
    }
    music->Play();
}

namespace {
// Stops what the channel plays and starts the clip (looping as asked, or as the channel was).
void Restart(Engine::AudioSource& source, std::shared_ptr<Engine::AudioClip> clip, std::optional<bool> loop) {
    if (source.isPlaying()) source.Stop();
    // An empty loop leaves the source's flag untouched. The clip may be nullptr, in which case the
    // channel loses its previous clip as well.
    if (loop) source.SetLoop(*loop);
    source.SetClip(std::move(clip));
    source.Play();
}
}  // namespace

void AudioManager::PlayOnClickSfx(const std::string& sfxName) {
    Engine::AudioSource* source = Source(AudioType::Sfx);
    if (!source) return;
    // Stopping comes before loading, so a missing clip still silences the effect that was playing.
    if (source->isPlaying()) source->Stop();
    auto clip = LoadClip(AudioType::Sfx, sfxName);
    if (!clip) return;  // the channel keeps its previous clip, stopped
    source->SetLoop(false);
    source->SetClip(std::move(clip));
    source->Play();
}

void AudioManager::PlayInteractive(const std::string& bgmName) {
    Engine::AudioSource* source = Source(AudioType::Interactive);
    if (!source) return;
    Restart(*source, LoadClip(AudioType::Interactive, bgmName), false);
}

void AudioManager::PlayOtherSfx(const std::string& sfxName, bool loop) {
    Engine::AudioSource* source = Source(AudioType::Othersfx);
    if (!source) return;
    // A fade-out still running would lower the new clip and stop it when it completes.
    CancelFade(AudioType::Othersfx);
    Restart(*source, LoadClip(AudioType::Othersfx, sfxName), loop);
}

void AudioManager::PlayVoice(const std::string& voiceName) {
    Engine::AudioSource* source = Source(AudioType::Voice);
    if (!source) return;
    // Plays by name only and leaves a pending voice request in place; its watch then waits for
    // this clip to end too, since it polls the source.
    Restart(*source, LoadClip(AudioType::Voice, voiceName), std::nullopt);
}

void AudioManager::PlayEnv(const std::string& envName) {
    Engine::AudioSource* source = Source(AudioType::Env);
    if (!source) return;
    Restart(*source, LoadClip(AudioType::Env, envName), true);
}

// ---- stopping ----

void AudioManager::Stop(AudioType audioType, bool fadeout, float duration) {
    // An empty name matches whatever clip plays. The fadeout and duration arguments count for Bgm
    // and Othersfx; the other channels stop at once.
    switch (audioType) {
        case AudioType::Bgm: StopBgm(fadeout, {}, duration); break;
        case AudioType::Sfx: StopOnClickSfx(""); break;
        case AudioType::Interactive: StopInteractive(""); break;
        case AudioType::Othersfx: StopOtherSfx("", fadeout, duration); break;
        case AudioType::Voice: StopVoice(""); break;
        case AudioType::Env: StopEnv(""); break;
        default: break;
    }
}

void AudioManager::Stop(int id, bool fadeout, float duration) {
    const Sound* row = SoundModel::Instance().GetSoundById(id);
    if (!row) {
        LogMissingRow(id);
        return;
    }
    const std::string resName = row->resName;
    switch (static_cast<AudioType>(row->type)) {
        // The row's clip name is not compared for music: the id of a Bgm row stops whichever track
        // is playing.
        case AudioType::Bgm: StopBgm(fadeout, {}, duration); break;
        case AudioType::Sfx: StopOnClickSfx(resName); break;
        case AudioType::Interactive: StopInteractive(resName); break;
        case AudioType::Othersfx: StopOtherSfx(resName, false, 1.0f); break;
        case AudioType::Voice: StopVoice(resName); break;
        case AudioType::Env: StopEnv(resName); break;
        default: break;
    }
}

void AudioManager::StopBgm(bool fadeout, Action fadeoutCb, float duration) {
    // Reset before the early return, so it becomes -1 even when no music plays.
    _currentBgm = -1;
    Channel& channel = *ChannelOf(AudioType::Bgm);
    Engine::AudioSource* music = channel.source.Get();
    // With nothing playing fadeoutCb is not called. PlayBgm depends on this split and calls
    // StartBgm itself in that case.
    if (!music || !music->isPlaying()) return;
    // A fade in progress (in or out) gives way; its continuation is dropped.
    CancelFade(AudioType::Bgm);
    if (!fadeout) {
        music->Stop();
        if (fadeoutCb) fadeoutCb();
        return;
    }
    Engine::Ref<Engine::AudioSource> ref = music;
    Engine::Ref<AudioManager> self = this;
    channel.fade = Engine::Tweens::To([ref] { return ref ? ref->volume() : 0.0f; },
                                      [ref](float v) {
                                          if (ref) ref->SetVolume(v);
                                      },
                                      0.0f, duration)
                       .SetTarget(music)
                       .OnComplete([self, ref, cb = std::move(fadeoutCb)] {
                           AudioManager* m = self.Get();
                           if (!m || !ref) return;
                           // Cleared before cb runs, because cb may be StartBgm, which stores the
                           // handle of its own fade-in here. Clearing it afterwards would lose
                           // that handle and CancelFade could no longer end the fade.
                           m->ChannelOf(AudioType::Bgm)->fade = {};
                           ref->Stop();
                           // Also has to come before cb: StartBgm sets the volume to 0 for its
                           // fade-in, and restoring it later would let the new track begin at full
                           // level.
                           ref->SetVolume(m->StoredVolume(AudioType::Bgm));
                           if (cb) cb();
                       });
}

// Returns true only when something was stopped. With "voice_a" playing, a call with "voice_b"
// returns false and the voice goes on. Fades are not handled, as the channels that come here never
// have one.
bool AudioManager::StopIfNamed(AudioType type, const std::string& audioName) {
    Engine::AudioSource* source = Source(type);
    if (!source || !source->isPlaying()) return false;
    if (!audioName.empty() && (!source->clip() || source->clipName() != audioName)) return false;
    source->Stop();
    return true;
}

void AudioManager::StopOnClickSfx(const std::string& audioName) { StopIfNamed(AudioType::Sfx, audioName); }

void AudioManager::StopInteractive(const std::string& audioName) { StopIfNamed(AudioType::Interactive, audioName); }

void AudioManager::StopVoice(const std::string& audioName) { StopIfNamed(AudioType::Voice, audioName); }

void AudioManager::StopOtherSfx(const std::string& audioName, bool fadeout, float duration) {
    Channel& channel = *ChannelOf(AudioType::Othersfx);
    Engine::AudioSource* source = channel.source.Get();
    if (!source || !source->isPlaying()) return;
    if (!audioName.empty() && (!source->clip() || source->clipName() != audioName)) return;
    // Puts the stored volume back before either way of stopping, so an immediate stop in the
    // middle of a fade does not leave the channel quiet for its next clip.
    CancelFade(AudioType::Othersfx);
    if (!fadeout) {
        source->Stop();
        return;
    }
    Engine::Ref<Engine::AudioSource> ref = source;
    Engine::Ref<AudioManager> self = this;
    channel.fade = Engine::Tweens::To([ref] { return ref ? ref->volume() : 0.0f; },
                                      [ref](float v) {
                                          if (ref) ref->SetVolume(v);
                                      },
                                      0.0f, duration)
                       .SetTarget(source)
                       .OnComplete([self, ref] {
                           AudioManager* m = self.Get();
                           if (!m || !ref) return;
                           m->ChannelOf(AudioType::Othersfx)->fade = {};
                           ref->Stop();
                           ref->SetVolume(m->StoredVolume(AudioType::Othersfx));
                       });
}

void AudioManager::StopEnv(const std::string& /*audioName*/) {
    Engine::AudioSource* source = Source(AudioType::Env);
    if (source && source->isPlaying()) source->Stop();
}

void AudioManager::PauseBgm(bool pause) {
    Engine::AudioSource* music = Source(AudioType::Bgm);
    if (!music) return;
    if (pause) music->Pause();
    else music->Play();
}

// ---- state ----

bool AudioManager::IsPlaying(AudioType audioType) const {
    Engine::AudioSource* source = Source(audioType);
    return source && source->isPlaying();
}

// Looks at the clip that is actually heard, not at _currentBgm. During a cross-fade it is still
// true for the old id. Text that is no number gives false and, unlike Play, no log line.
bool AudioManager::IsPlayingBgm(std::string_view bgmName) const {
    std::optional<int> id = ParseId(bgmName);
    if (!id) return false;
    const Sound* row = SoundModel::Instance().GetSoundById(*id);
    Engine::AudioSource* music = Source(AudioType::Bgm);
    return row && music && music->isPlaying() && music->clip() && music->clipName() == row->resName;
}

// Takes a clip name, whereas IsPlayingBgm takes a sound id.
bool AudioManager::IsPlayingVoice(std::string_view voiceName) const {
    Engine::AudioSource* voice = Source(AudioType::Voice);
    return voice && voice->isPlaying() && voice->clip() && voice->clipName() == voiceName;
}

float AudioManager::GetCurClipLength(AudioType type) const {
    Engine::AudioSource* source = Source(type);
    return source ? source->clipLength() : 0.0f;
}

// ---- volumes ----

void AudioManager::SetVolume(AudioType type, float value) {
    // A running fade overwrites this value at its next step, and the end or cancelling of a fade
    // returns the channel to the stored preference.
    if (Engine::AudioSource* source = Source(type)) source->SetVolume(value);
}

float AudioManager::GetVolume(AudioType type) const {
    Engine::AudioSource* source = Source(type);
    return source ? source->volume() : 0.0f;
}

// The names do not follow the enum throughout: the Fx pair works on Sfx, and the plain AudioValue
// pair on Interactive.
void AudioManager::SetBgmAudioValue(float value) { SetVolume(AudioType::Bgm, value); }
float AudioManager::GetBgmAudioValue() const { return GetVolume(AudioType::Bgm); }
void AudioManager::SetFxAudioValue(float value) { SetVolume(AudioType::Sfx, value); }
float AudioManager::GetFxAudioValue() const { return GetVolume(AudioType::Sfx); }
void AudioManager::SetAudioValue(float value) { SetVolume(AudioType::Interactive, value); }
float AudioManager::GetAudioValue() const { return GetVolume(AudioType::Interactive); }
void AudioManager::SetOtherAudioValue(float value) { SetVolume(AudioType::Othersfx, value); }
float AudioManager::GetOtherAudioValue() const { return GetVolume(AudioType::Othersfx); }
void AudioManager::SetVoiceAudioValue(float value) { SetVolume(AudioType::Voice, value); }
float AudioManager::GetVoiceAudioValue() const { return GetVolume(AudioType::Voice); }
void AudioManager::SetEnvAudioValue(float value) { SetVolume(AudioType::Env, value); }
float AudioManager::GetEnvAudioValue() const { return GetVolume(AudioType::Env); }

// ---- end watches and the background ----

Engine::Routine AudioManager::CheckPlayOver(Engine::Ref<Engine::AudioSource> audio, std::shared_ptr<Action> callback,
                                            double delaycall) {
    while (_isAppPaused || (audio && audio->isPlaying())) co_await Engine::NextFrame();
    // Reached when the source is silent or gone and the application is not paused. A looping clip
    // holds the watch in the loop above until something stops it.
    co_await Engine::WaitSeconds(delaycall);
    if (callback && *callback) {
        // Emptied before the call, so a callback that asks for another voice leads PlayVoice to an
        // empty slot and is not called a second time.
        Action cb = std::move(*callback);
        *callback = nullptr;
        cb();
    }
}

void AudioManager::OnApplicationPause(bool pauseStatus) {
    // A paused source reports that it is not playing. This flag keeps CheckPlayOver from taking
    // that for the end of the sound.
    _isAppPaused = pauseStatus;
    for (AudioType type : {AudioType::Bgm, AudioType::Interactive, AudioType::Sfx, AudioType::Othersfx,
                           AudioType::Voice, AudioType::Env}) {
        Engine::AudioSource* source = Source(type);
        if (!source) continue;
        // UnPause continues where the clip was halted, so a track with half a second left plays
        // just that half second.
        if (pauseStatus) source->Pause();
        else source->UnPause();
    }
}

}  // namespace Norvane
