/*
 * Checks the audio manager and the sound table reader against real files written into a test
 * world's content folder. The fixture writes a small table and clip descriptions that hold little
 * more than a length, then drives time with world.Step, so fades and end callbacks are checked at
 * chosen moments. Preferences have to be set before Manager() is called, because a channel reads
 * its volume when it is made. Steps are chosen a little before or after an expected moment rather
 * than exactly on it. The SoundModelTest cases at the end build their own worlds and need no
 * manager.
 */
#include "ui/audio/AudioManager.h"

#include "core/boot/ConstantIntsTestSupport.h"
#include "core/boot/CoreConstants.h"
#include "core/boot/ManagerRegistry.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Tween.h"
#include "engine/media/AudioSource.h"
#include "testkit/TestWorld.h"
#include "ui/audio/SoundModel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace Norvane {
namespace {

namespace fs = std::filesystem;

// Sound table rows of the fixture: id, type, clip (clips have the length given).
class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Some rows are odd on purpose. Type 7 has no channel, the two "_missing" names get no
        // clip file, and id 2001 appears twice so that a lookup taking the later row would play
        // "other" on the wrong channel.
        Write("Data/Table/SoundTable.json", R"({"TableData": [
            {"id": 1001, "type": 1, "resName": "bgm_a"},
            {"id": 1002, "type": 1, "resName": "bgm_b"},
            {"id": 1003, "type": 1, "resName": "bgm_short"},
            {"id": 2001, "type": 2, "resName": "click"},
            {"id": 2002, "type": 2, "resName": "click_missing"},
            {"id": 3001, "type": 3, "resName": "touch"},
            {"id": 3002, "type": 3, "resName": "touch_missing"},
            {"id": 4001, "type": 4, "resName": "other"},
            {"id": 5001, "type": 5, "resName": "voice_a"},
            {"id": 5002, "type": 5, "resName": "voice_b"},
            {"id": 6001, "type": 6, "resName": "rain"},
            {"id": 7001, "type": 7, "resName": "click"},
            {"id": 2001, "type": 4, "resName": "other"}
        ]})");
        // The first argument is the type number, which is also the folder. Short clips end within
        // a test's steps; the 30 second tracks outlast them.
        Clip(1, "bgm_a", 30);
        Clip(1, "bgm_b", 30);
        Clip(1, "bgm_short", 1);
        Clip(2, "click", 0.5);
        Clip(3, "touch", 0.5);
        Clip(4, "other", 10);
        Clip(5, "voice_a", 1);
        Clip(5, "voice_b", 1);
        Clip(6, "rain", 5);
        // With a scale of 10 the default music and effect volume is 1.0 / 10 = 0.1, the figure
        // several tests expect. Other constants are absent.
        StandConstantInts([](int id) -> std::optional<int> {
            if (id == CoreConstants::VolumeScale) return 10;
            return std::nullopt;
        });
    }

    void Write(const std::string& relative, const std::string& text) {
        fs::path path = fs::path(world.contentPath()) / relative;
        fs::create_directories(path.parent_path());
        // The stream is a temporary, so the file is closed and complete at the end of this
        // statement, before anything reads it.
        std::ofstream(path) << text;
    }
    void Clip(int folder, const std::string& name, double length) {
        // Clip(2, "click", 0.5) writes Sound/2/click.json with the length 0.500000, matching the
        // path that LoadClip builds from type and name.
        Write("Sound/" + std::to_string(folder) + "/" + name + ".json", "{\"length\": " + std::to_string(length) + "}");
    }
    // Calling it again is harmless to the channels, as Init only adds those that are missing.
    AudioManager& Manager() {
        AudioManager* m = AudioManager::Instance();
        m->Init();
        return *m;
    }
    // Tells which clip is assigned, not whether it is heard: a stopped channel still reports its
    // last clip.
    std::string ClipOn(AudioType type) {
        Engine::AudioSource* s = AudioManager::Instance()->Source(type);
        return s ? s->clipName() : "<no channel>";
    }

    testkit::TestWorld world;
};

TEST_F(AudioManagerTest, InitMakesTheSixChannelsWithStoredVolumesOrTheirDefaults) {
    // The stored value is used as it is, without the scale: Interactive and Voice get 0.25 while
    // the four channels with a scaled default get 0.1.
    Engine::Preferences::SetFloat(AudioManager::SOUND_VOLUME, 0.25f);
    AudioManager& audio = Manager();
    EXPECT_EQ(audio.volumeScale(), 10);
    struct Case {
        AudioType type;
        const char* object;
        float volume;
    } cases[] = {
        {AudioType::Bgm, "BgmAudio", 0.1f},          {AudioType::Sfx, "OnClickAudio", 0.1f},
        {AudioType::Interactive, "InteractiveAudio", 0.25f}, {AudioType::Othersfx, "OtherAudio", 0.1f},
        {AudioType::Voice, "VoiceAudio", 0.25f},     {AudioType::Env, "EnvAudio", 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        Engine::AudioSource* source = audio.Source(c.type);
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->gameObject()->name(), c.object);
        EXPECT_EQ(source->gameObject()->parent(), audio.gameObject());
        EXPECT_FLOAT_EQ(source->volume(), c.volume);
    }
    EXPECT_EQ(audio.Source(AudioType::None), nullptr);

    // A second Init keeps the channels and their volumes; only the scale is read again.
    audio.SetBgmAudioValue(0.7f);
    Engine::AudioSource* music = audio.Source(AudioType::Bgm);
    audio.Init();
    EXPECT_EQ(audio.Source(AudioType::Bgm), music);
    EXPECT_FLOAT_EQ(audio.GetBgmAudioValue(), 0.7f);
    // Six children after two Init calls show that no channel object was made twice.
    EXPECT_EQ(audio.gameObject()->childCount(), 6u);
}

TEST_F(AudioManagerTest, TheStartUpOrderInitialisesTheManager) {
    AudioManager::RegisterManager();
    // Manager() is not used here, so the channels can only come from the Init that RegisterManager
    // put into the registry.
    ManagerRegistry::RunInit(ManagerId::AudioManager);
    ASSERT_NE(AudioManager::Instance()->Source(AudioType::Env), nullptr);
    EXPECT_EQ(AudioManager::Instance()->volumeScale(), 10);
}

TEST_F(AudioManagerTest, AZeroVolumeScaleFallsBackToOne) {
    // Replaces the fixture's constants. The scale of 0 is turned into 1, which gives a default of
    // 1.0 / 1 = 1.0.
    StandConstantInts([](int) -> std::optional<int> { return 0; });
    AudioManager& audio = Manager();
    EXPECT_EQ(audio.volumeScale(), 1);
    EXPECT_FLOAT_EQ(audio.GetBgmAudioValue(), 1.0f);
}

TEST_F(AudioManagerTest, PlaysEachRowOnTheChannelOfItsType) {
    AudioManager& audio = Manager();
    struct Case {
        int id;
        AudioType channel;
        const char* clip;
        bool loop;
    } cases[] = {
        {2001, AudioType::Sfx, "click", false},     {3001, AudioType::Interactive, "touch", false},
        {4001, AudioType::Othersfx, "other", false}, {5001, AudioType::Voice, "voice_a", false},
        {6001, AudioType::Env, "rain", true},       {1001, AudioType::Bgm, "bgm_a", true},
    };
    // The channels are independent, so earlier sounds need not be stopped between cases. Only Env
    // and Bgm loop: Env by its own rule, Bgm through the bgmLoop default.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        audio.Play(c.id);
        EXPECT_TRUE(audio.IsPlaying(c.channel));
        EXPECT_EQ(ClipOn(c.channel), c.clip);
        EXPECT_EQ(audio.Source(c.channel)->loop(), c.loop);
    }
    EXPECT_EQ(audio.currentBgm(), 1001);
    EXPECT_TRUE(audio.IsPlayingBgm("1001"));
    EXPECT_FALSE(audio.IsPlayingBgm("1002"));
    EXPECT_FALSE(audio.IsPlayingBgm("abc"));
    EXPECT_TRUE(audio.IsPlayingVoice("voice_a"));

    // A forced loop reaches the other effects; the id given as text plays without a fade-in.
    audio.Play(4001, false, true);
    EXPECT_TRUE(audio.Source(AudioType::Othersfx)->loop());
    audio.Play("2001");
    EXPECT_TRUE(audio.IsOnClickSfxPlaying());
    // 9 lies outside the channels, so this must come back false instead of indexing past the
    // array.
    EXPECT_FALSE(audio.IsPlaying(static_cast<AudioType>(9)));
}

TEST_F(AudioManagerTest, AMusicChangeFadesTheOldTrackForOneSecondThenFadesTheNewOneIn) {
    Engine::Preferences::SetFloat(AudioManager::MUSIC_VOLUME, 0.8f);
    AudioManager& audio = Manager();
    audio.Play(1001);
    world.Step(1.1);  // the fade-in of the first track is over
    EXPECT_FLOAT_EQ(audio.GetBgmAudioValue(), 0.8f);

    audio.Play(1002);
    EXPECT_EQ(audio.currentBgm(), 1002);  // at once, while the old track still plays
    EXPECT_EQ(ClipOn(AudioType::Bgm), "bgm_a");
    // Half of the one second fade-out: the old clip is still assigned and its volume lies between
    // 0 and 0.8.
    world.Step(0.5);
    EXPECT_EQ(ClipOn(AudioType::Bgm), "bgm_a");
    EXPECT_GT(audio.GetBgmAudioValue(), 0.0f);  // fading, not yet silent
    EXPECT_LT(audio.GetBgmAudioValue(), 0.8f);
    // 0.5 + 0.52 = 1.02 s, just past the fade-out. The new track has only begun its own climb from
    // 0, so its volume is still below 0.1.
    world.Step(0.52);
    EXPECT_EQ(ClipOn(AudioType::Bgm), "bgm_b");
    EXPECT_TRUE(audio.IsBgmAudioPlaying());
    EXPECT_LT(audio.GetBgmAudioValue(), 0.1f);  // the new track starts silent
    world.Step(1.1);
    EXPECT_FLOAT_EQ(audio.GetBgmAudioValue(), 0.8f);
    EXPECT_EQ(audio.currentBgm(), 1002);
}

TEST_F(AudioManagerTest, ARequestDuringAFadeOutReplacesTheWaitingTrack) {
    AudioManager& audio = Manager();
    audio.Play(1001);
    world.Step(1.1);
    audio.Play(1002);
    world.Step(0.5);
    // Comes halfway through the first fade-out. That fade is cancelled with the continuation that
    // would have started bgm_b, and a new one second fade-out begins.
    audio.Play(1003);
    EXPECT_EQ(audio.currentBgm(), 1003);
    // Long enough for one second of fade-out and one of fade-in, after which the volume is back at
    // the default 0.1.
    world.Step(3);
    EXPECT_EQ(ClipOn(AudioType::Bgm), "bgm_short");  // bgm_b never started in between
    EXPECT_FLOAT_EQ(audio.GetBgmAudioValue(), 0.1f);
}

TEST_F(AudioManagerTest, AFadeOutLeavesTheChannelAtItsStoredVolume) {
    Engine::Preferences::SetFloat(AudioManager::MUSIC_VOLUME, 0.6f);
    Engine::Preferences::SetFloat(AudioManager::EFFECT_VOLUME, 0.5f);
    AudioManager& audio = Manager();
    struct Case {
        const char* what;
        int id;
        AudioType type;
        // The two durations differ to show that Stop passes its own value on: music fades for 1 s,
        // the other effects for 3 s.
        float duration;
        float stored;
    } cases[] = {
        {"music", 1001, AudioType::Bgm, 1.0f, 0.6f},
        {"other effects", 4001, AudioType::Othersfx, 3.0f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        audio.Play(c.id);
        world.Step(1.1);
        audio.Stop(c.type, true, c.duration);
        world.Step(c.duration * 0.5);
        EXPECT_TRUE(audio.IsPlaying(c.type));
        EXPECT_LT(audio.Source(c.type)->volume(), c.stored);
        // The second half plus 0.05 s of margin, so the fade has completed and its end handler has
        // stopped the source and restored the volume.
        world.Step(c.duration * 0.5 + 0.05);
        EXPECT_FALSE(audio.IsPlaying(c.type));
        EXPECT_FLOAT_EQ(audio.Source(c.type)->volume(), c.stored);
    }
    EXPECT_EQ(audio.currentBgm(), -1);

    // By id the other effects stop at once, never fading.
    audio.Play(4001);
    audio.Stop(4001, true, 3.0f);
    EXPECT_FALSE(audio.IsOtherSfxAudioPlaying());
}

TEST_F(AudioManagerTest, StopBgmWithoutMusicDoesNotCallBack) {
    AudioManager& audio = Manager();
    int calls = 0;
    // Nothing plays yet, so there is no fade to complete and the callback is never due, however
    // long the test waits.
    audio.StopBgm(true, [&] { ++calls; }, 1.0f);
    world.Step(2);
    EXPECT_EQ(calls, 0);

    audio.Play(1001);
    audio.StopBgm(false, [&] { ++calls; });
    // Without a fade the callback runs inside StopBgm, so no step is needed before the check.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(audio.IsBgmAudioPlaying());
    EXPECT_FLOAT_EQ(audio.GetBgmAudioValue(), 0.1f);  // the cut fade-in left no silence behind
}

// A fade runs on a channel's source, which may outlive the manager component; at its end the
// fade then does nothing (the waiting track does not start, nothing reaches the freed manager).
TEST_F(AudioManagerTest, AFadeThatOutlivesTheManagerDoesNothingAtItsEnd) {
    struct Case {
        const char* what;
        AudioType type;
        // The action that leaves a fade running: a change of track for music, a plain fade-out for
        // the other effects.
        void (*start)(AudioManager&);
        const char* clipAfter;
    } cases[] = {
        {"music change", AudioType::Bgm, [](AudioManager& a) { a.Play(1002); }, "bgm_a"},
        {"other effects fade-out", AudioType::Othersfx, [](AudioManager& a) { a.Stop(AudioType::Othersfx, true, 1.0f); },
         "other"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AudioManager& audio = Manager();
        audio.Play(1001);
        audio.Play(4001);
        world.Step(1.1);
        c.start(audio);
        // Taken while the manager still exists, since Source cannot be asked once the component is
        // destroyed.
        Engine::Ref<Engine::AudioSource> source = audio.Source(c.type);
        Engine::Destroy(&audio);  // the component only: its channel objects stay
        // Twice the length of the fade, so its completion handler has had its turn without a
        // manager.
        world.Step(2.0);
        ASSERT_TRUE(source);
        // For music, "bgm_b" here would mean that the waiting track had been started after all.
        EXPECT_EQ(source->clipName(), c.clipAfter);
        EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);
    }
}

TEST_F(AudioManagerTest, StopsByNameOnlyTheClipThatPlays) {
    AudioManager& audio = Manager();
    audio.Play(5001);
    audio.StopVoice("voice_b");
    EXPECT_TRUE(audio.IsVoiceAudioPlaying());
    // Row 5002 names voice_b, which is not the clip playing, so stopping by id must leave voice_a
    // alone just as stopping by name did.
    audio.Stop(5002);
    EXPECT_TRUE(audio.IsVoiceAudioPlaying());
    audio.Stop(5001);
    EXPECT_FALSE(audio.IsVoiceAudioPlaying());

    audio.Play(6001);
    audio.StopEnv("anything");  // the ambience ignores the name
    EXPECT_FALSE(audio.IsEnvAudioPlaying());
}

TEST_F(AudioManagerTest, AVoiceCallsBackOnceAtItsEndOrAtOnceWhenReplaced) {
    AudioManager& audio = Manager();
    int first = 0, second = 0;
    audio.PlayVoice(5001, [&] { ++first; });
    world.Step(0.5);
    audio.PlayVoice(5002, [&] { ++second; });
    // Checked without a step in between: the first callback has to run inside the second PlayVoice
    // call.
    EXPECT_EQ(first, 1);  // interrupted: at once
    EXPECT_EQ(ClipOn(AudioType::Voice), "voice_b");
    ASSERT_NE(audio.pendingVoice(), nullptr);
    EXPECT_EQ(audio.pendingVoice()->id, 5002);

    // The clip lasts 1 s and the callback follows 0.1 s later. At 1.04 s the voice is over but the
    // callback is not due; the next step reaches 1.14 s, past 1.1.
    world.Step(1.04);  // the voice ended at 1.0
    EXPECT_FALSE(audio.IsVoiceAudioPlaying());
    EXPECT_EQ(second, 0);
    world.Step(0.1);
    EXPECT_EQ(second, 1);
    world.Step(3);
    EXPECT_EQ(second, 1);
    // A finished request is not called again when the next one replaces it.
    audio.PlayVoice(5001, {});
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 1);
}

TEST_F(AudioManagerTest, TheMusicEndWatchWaitsWhileTheApplicationIsInTheBackground) {
    AudioManager& audio = Manager();
    int calls = 0;
    // The last argument turns looping off; a looping track would never end and the watch would
    // never call.
    audio.Play(1003, [&] { ++calls; }, false, false, 1.0f, false);
    world.Step(0.5);
    audio.OnApplicationPause(true);
    EXPECT_FALSE(audio.IsBgmAudioPlaying());
    // Far longer than the rest of the track and the 2 s delay together, so a watch that took the
    // paused source for a finished one would have called by now.
    world.Step(10);
    EXPECT_EQ(calls, 0);
    audio.OnApplicationPause(false);
    // Half a second of the track is left, then 2 s of delay, so the callback is due at 2.5 s after
    // the return. This step ends at 2.4 s and the next at 2.6 s.
    world.Step(0.5 + 1.9);  // the rest of the track, then not yet the 2 s grace
    EXPECT_EQ(calls, 0);
    world.Step(0.2);
    EXPECT_EQ(calls, 1);
    world.Step(5);
    EXPECT_EQ(calls, 1);

    // A new watch replaces the old one, which then never calls.
    int replaced = 0;
    audio.Play(1003, [&] { ++replaced; }, false, false, 1.0f, false);
    audio.Play(1003, [&] { ++calls; }, false, false, 1.0f, false);
    world.Step(4);
    // The callback of a replaced music watch is dropped, whereas a replaced voice request is
    // called at once.
    EXPECT_EQ(replaced, 0);
    EXPECT_EQ(calls, 2);
}

TEST_F(AudioManagerTest, MissingRowsTextsAndClipsAreLoggedAndPlayNothing) {
    AudioManager& audio = Manager();
    audio.Play(9999);
    EXPECT_TRUE(world.LogContains("<color=green>[AudioManager]</color> SoundTable does not exist such id :9999"));
    audio.Play("12a");
    EXPECT_TRUE(world.LogContains("<color=green>[AudioManager]</color> Sound id: \"12a\" can't parse form string res"));
    // The row names the existing clip "click", so silence on the Sfx channel comes from its type
    // and not from a missing file.
    audio.Play(7001);  // a type outside the channels is ignored
    EXPECT_FALSE(audio.IsOnClickSfxPlaying());

    // A click effect with a missing clip stops the one that plays and keeps its clip.
    audio.Play(2001);
    audio.Play(2002);
    EXPECT_TRUE(world.LogContains("<color=red>[AudioManager]</color> Sound name: \"click_missing\" can't found res"));
    EXPECT_FALSE(audio.IsOnClickSfxPlaying());
    // The clip loaded for row 2001 is still assigned, because PlayOnClickSfx returns before it
    // touches the source's clip.
    EXPECT_EQ(ClipOn(AudioType::Sfx), "click");

    // The interactive channel is left without a clip; a clip that ended keeps its length.
    audio.Play(3001);
    world.Step(1);
    EXPECT_FALSE(audio.IsInteractiveAudioPlaying());
    EXPECT_FLOAT_EQ(audio.GetCurClipLength(AudioType::Interactive), 0.5f);
    audio.Play(3002);
    // Here the missing clip was assigned as nullptr, so the 0.5 s of the earlier clip is gone.
    EXPECT_FLOAT_EQ(audio.GetCurClipLength(AudioType::Interactive), 0.0f);
    EXPECT_FLOAT_EQ(audio.GetCurClipLength(AudioType::None), 0.0f);

    // A missing clip still ends a voice request: its callback comes after the grace delay.
    int calls = 0;
    // There is no row 9999, so nothing is played, yet the watch is started. It finds the voice
    // channel silent and calls after 0.1 s, within the 0.2 s step.
    audio.PlayVoice(9999, [&] { ++calls; });
    world.Step(0.2);
    EXPECT_EQ(calls, 1);
}

TEST(SoundModelTest, ReadsTheFirstRowOfAnIdAndTreatsABadTableAsEmpty) {
    testkit::TestWorld world;
    auto write = [&](const std::string& text) {
        fs::path path = fs::path(world.contentPath()) / "Data/Table/SoundTable.json";
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
    };
    struct Case {
        const char* what;
        const char* text;
        bool found;
    } cases[] = {
        {"not JSON", "{", false},
        {"mistyped id", R"({"TableData": [{"id": "7", "type": 1, "resName": "x"}]})", false},
        {"good", R"({"TableData": [{"id": 7, "type": 2, "resName": "first"}, {"id": 7, "type": 3, "resName": "second"}]})", true},
    };
    // The cases share one world and their order matters: the good table comes last and must be
    // found, so an earlier failed read may not be remembered.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write(c.text);
        const Sound* row = SoundModel::Instance().GetSoundById(7);
        ASSERT_EQ(row != nullptr, c.found);
        if (row) {
            // Both rows have id 7; name and type must come from the first.
            EXPECT_EQ(row->resName, "first");
            EXPECT_EQ(row->type, 2);
        }
    }
    // Once read, the table is kept.
    write("{");
    // The file on disk is broken again by now, so a row can only come from the table already in
    // memory.
    EXPECT_NE(SoundModel::Instance().GetSoundById(7), nullptr);
}

TEST(SoundModelTest, ConvertsMembersLikeEveryOtherTable) {
    // The too large integer is 2^32 + 2: cut down to 32 bits it would become 2, a valid channel
    // type, so the row must be refused rather than wrapped. 7.0 and 2.0 are accepted because they
    // are whole.
    struct Case {
        const char* what;
        const char* text;
        bool found;
    } cases[] = {
        {"whole number with a fraction part", R"({"TableData": [{"id": 7.0, "type": 2.0, "resName": "a"}]})", true},
        {"fraction for an integer", R"({"TableData": [{"id": 7, "type": 2.5, "resName": "a"}]})", false},
        {"integer beyond 32 bits", R"({"TableData": [{"id": 7, "type": 4294967298, "resName": "a"}]})", false},
        {"null keeps the default", R"({"TableData": [{"id": 7, "type": null, "resName": "a"}]})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testkit::TestWorld world;  // a fresh accessor for each case
        fs::path path = fs::path(world.contentPath()) / "Data/Table/SoundTable.json";
        fs::create_directories(path.parent_path());
        std::ofstream(path) << c.text;
        const Sound* row = SoundModel::Instance().GetSoundById(7);
        ASSERT_EQ(row != nullptr, c.found);
        if (row) {
            EXPECT_EQ(row->resName, "a");
        }
    }
}

}  // namespace
}  // namespace Norvane
