/*
 * Checks audio playback as time bookkeeping: the sources advance when the test world is stepped,
 * and the assertions read back position and playing state. The first three tests build clips of
 * known length in memory, start sources and step the world to just before and just after a
 * boundary. The last test writes small content files and checks which name and length a loaded
 * clip gets from them. The steps add up within a test, so changing one duration shifts every later
 * expectation in it.
 */
#include "engine/media/AudioSource.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/media/AudioClip.h"
#include "engine/media/MediaTestContent.h"
#include "testkit/WorldTest.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class AudioSourceTest : public testkit::WorldTest {
protected:
    // Returns a stopped source on its own game object; the test must call Play itself.
    AudioSource* NewSource(float clipLength) {
        auto* source = GameObject::Create("sound")->AddComponent<AudioSource>();
        source->SetClip(AudioClip::Create("clip", clipLength));
        return source;
    }
};

}  // namespace

TEST_F(AudioSourceTest, ClipStopsAfterItsLengthUnlessLooped) {
    auto* once = NewSource(2.0f);
    auto* looped = NewSource(2.0f);
    looped->SetLoop(true);
    once->Play();
    looped->Play();

    world.Step(1.9);
    EXPECT_TRUE(once->isPlaying());
    EXPECT_NEAR(once->time(), 1.9, 1e-4);

    world.Step(0.2);  // 2.1 s
    EXPECT_FALSE(once->isPlaying());
    // A clip that runs out goes back to position 0 and does not stay at its length.
    EXPECT_EQ(once->time(), 0.0f);
    EXPECT_TRUE(looped->isPlaying());

    // The looped position wraps by the clip length: 5.0 s less two rounds of 2.0 s leaves 1.0 s.
    world.Step(2.9);  // 5.0 s
    EXPECT_TRUE(looped->isPlaying());
    EXPECT_NEAR(looped->time(), 1.0, 1e-3);
}

TEST_F(AudioSourceTest, PlayPositionFollowsRealFrameTimeAndPitch) {
    auto* normal = NewSource(10.0f);
    auto* fast = NewSource(10.0f);
    fast->SetPitch(2.0f);
    normal->Play();
    fast->Play();
    Time::SetTimeScale(0.0f);  // a paused game still plays its sounds
    world.Step(1.0);
    EXPECT_NEAR(normal->time(), 1.0, 1e-3);
    EXPECT_NEAR(fast->time(), 2.0, 1e-3);
}

TEST_F(AudioSourceTest, PauseStopSeekAndOneShots) {
    auto* source = NewSource(3.0f);
    source->Play();
    world.Step(1.0);

    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    world.Step(5.0);
    EXPECT_NEAR(source->time(), 1.0, 1e-3);  // a paused clip keeps its place and never ends
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    world.Step(1.0);
    EXPECT_NEAR(source->time(), 2.0, 1e-3);

    // Seeking while playing goes on from the new place: 2.5 + 0.4 = 2.9 s is still inside the 3 s
    // clip, and 0.2 s more passes its end.
    source->SetTime(2.5f);
    world.Step(0.4);
    EXPECT_TRUE(source->isPlaying());
    world.Step(0.2);
    EXPECT_FALSE(source->isPlaying());

    // The clip has ended by now, so this also shows that a stopped source accepts a seek.
    source->SetTime(99.0f);  // clamped into the clip
    EXPECT_EQ(source->time(), 3.0f);
    source->Stop();
    EXPECT_EQ(source->time(), 0.0f);

    // A one-shot plays beside the clip without replacing it, and keeps the source busy.
    auto shot = AudioClip::Create("shot", 0.5f);
    source->PlayOneShot(shot);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clipName(), "clip");
    // The main clip is stopped, so the one-shot alone decides isPlaying: 0.45 s is inside its 0.5
    // s, 0.55 s is past it.
    world.Step(0.45);
    EXPECT_TRUE(source->isPlaying());
    world.Step(0.1);
    EXPECT_FALSE(source->isPlaying());

    // Play without a clip does nothing.
    auto* empty = GameObject::Create("empty")->AddComponent<AudioSource>();
    empty->Play();
    EXPECT_FALSE(empty->isPlaying());

    // The buffer starts at 7 so that the zeros expected below prove it was written.
    std::vector<float> spectrum(64, 7.0f);
    source->GetSpectrumData(spectrum, 0, FFTWindow::BlackmanHarris);
    EXPECT_EQ(spectrum, std::vector<float>(64, 0.0f));
}

TEST_F(AudioSourceTest, ClipLengthComesFromContentMetadata) {
    mediatest::WriteContent(world.contentPath(), "Sound/1/long.json", R"({"length": 2.5})");
    mediatest::WriteContent(world.contentPath(), "Sound/1/bare.json", R"({"volume": 1})");
    mediatest::WriteContent(world.contentPath(), "Sound/1/broken.json", R"({"length": -4})");
    mediatest::WriteContent(world.contentPath(), "Sound/2/click.ogg", "OggS");
    struct Case {
        const char* path;
        bool found;
        float length;
        const char* name;
    } cases[] = {
        {"Sound/1/long", true, 2.5f, "long"},
        {"Sound/1/bare", true, AudioClip::kDefaultLength, "bare"},
        {"Sound/1/broken", true, AudioClip::kDefaultLength, "broken"},
        {"Sound/2/click", true, AudioClip::kDefaultLength, "click"},
        {"Sound/2/missing", false, 0, ""},
        {"../outside", false, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto clip = AudioClip::Load(c.path);
        // A wrong result ends the test here, before the clip is dereferenced; cases that expect no
        // clip leave at the next line.
        ASSERT_EQ(clip != nullptr, c.found);
        if (!clip) continue;
        EXPECT_FLOAT_EQ(clip->length(), c.length);
        EXPECT_EQ(clip->name(), c.name);
    }
}
