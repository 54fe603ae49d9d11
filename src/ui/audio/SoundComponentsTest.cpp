// Click sounds, effect volume and the spectrum bars.
#include "ui/audio/SoundComponents.h"

#include "core/boot/ConstantIntsTestSupport.h"
#include "core/boot/CoreConstants.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTestFixture.h"
#include "testkit/TestWorld.h"
#include "ui/audio/AudioManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace Engine;
using namespace Norvane;
using uitest::MakeCanvas;
using uitest::MakeImage;
using uitest::MakeRect;
using uitest::RectOf;

namespace {

namespace fs = std::filesystem;

// Gives each test a fresh world with a two-row sound table, its clips and an initialised
// AudioManager.
class SoundComponentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Write("Data/Table/SoundTable.json", R"({"TableData": [
            {"id": 2001, "type": 2, "resName": "click"},
            {"id": 2002, "type": 2, "resName": "pop"}
        ]})");
        // The folder is the rows' type and the file name their resName; the length is short enough
        // for Step(1) to outlast it.
        Write("Sound/2/click.json", R"({"length": 0.5})");
        Write("Sound/2/pop.json", R"({"length": 0.5})");
        StandConstantInts([](int id) -> std::optional<int> {
            if (id == CoreConstants::VolumeScale) return 10;
            return std::nullopt;
        });
        // Comes last, once the table, the clips and the constant are in place.
        AudioManager::Instance()->Init();
    }
    void Write(const std::string& relative, const std::string& text) {
        fs::path path = fs::path(world.contentPath()) / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    // An empty name means that the channel is missing or silent, which the check after the removal
    // relies on.
    static std::string ClickChannelClip() {
        AudioSource* s = AudioManager::Instance()->Source(AudioType::Sfx);
        return s && s->isPlaying() ? s->clipName() : "";
    }

    testkit::TestWorld world;
};

TEST_F(SoundComponentsTest, ButtonSoundPlaysItsRowOnEveryClickUntilRemoved) {
    GameObject* canvas = MakeCanvas();
    GameObject* a = MakeImage("Default", canvas, 100, 100, 100, 100)->gameObject();
    a->AddComponent<Button>();
    auto* soundA = a->AddComponent<ButtonSound>();
    GameObject* b = MakeImage("Pop", canvas, 400, 100, 100, 100)->gameObject();
    b->AddComponent<Button>();
    // Set after the component is added, which works because PlaySFX reads the id at each click.
    b->AddComponent<ButtonSound>()->ButtonFXId = 2002;
    world.StepFrames(1);

    ASSERT_TRUE(world.Click("Canvas/Default"));
    EXPECT_EQ(ClickChannelClip(), "click");
    // Lets the clip run out, so that the next name can only come from the next click.
    world.Step(1);
    ASSERT_TRUE(world.Click("Canvas/Pop"));
    EXPECT_EQ(ClickChannelClip(), "pop");
    world.Step(1);
    ASSERT_TRUE(world.Click("Canvas/Default"));
    EXPECT_EQ(ClickChannelClip(), "click") << "a second click plays again";
    world.Step(1);

    // Only the sound component goes; the Button stays, so the click below still lands. The frame
    // in between lets OnDestroy take the listener off.
    Engine::Destroy(soundA);
    world.StepFrames(1);
    ASSERT_TRUE(world.Click("Canvas/Default"));
    EXPECT_EQ(ClickChannelClip(), "") << "a removed sound left its listener on the button";
}

TEST_F(SoundComponentsTest, EffectSoundStartsAtTheEffectVolumeOfItsCreation) {
    AudioManager::Instance()->SetFxAudioValue(0.3f);
    GameObject* fx = GameObject::Create("Fx");
    // Kept inactive until both components are attached, because Awake looks up the source and
    // copies the volume just once.
    fx->SetActive(false);
    fx->AddComponent<AudioSource>();
    fx->AddComponent<UIEffectSound>();
    fx->SetActive(true);
    AudioSource* source = fx->GetComponent<AudioSource>();
    EXPECT_FLOAT_EQ(source->volume(), 0.3f);
    AudioManager::Instance()->SetFxAudioValue(0.8f);
    EXPECT_FLOAT_EQ(source->volume(), 0.3f) << "later changes do not reach an existing effect";

    GameObject* bare = GameObject::Create("NoSource");
    EXPECT_NE(bare->AddComponent<UIEffectSound>(), nullptr);  // nothing to set, no crash
}

// ---- spectrum ----

struct Spectrum {
    AudioVisualizer* vis;
    GameObject* panel;
    // The template's MainBar is its own rect, so RootRect and MainBar are the same transform in
    // each clone, and the bars start with the template's y of 5 and height of 2. No bars exist
    // until the test calls InstanceSpectrum.
    Spectrum(int samples, float width, float space) {
        GameObject* canvas = MakeCanvas();
        GameObject* root = MakeRect("Root", canvas, 0, 0, width, 100);
        panel = MakeRect("Panel", root, 0, 0, width, 100);
        GameObject* tpl = MakeImage("Bar", canvas, 0, 5, 4, 2)->gameObject();
        tpl->AddComponent<bl_SpectrumUI>()->MainBar = RectOf(tpl);
        GameObject* host = GameObject::Create("Visualizer");
        // Inactive while the fields are filled in, so Start cannot size data from the default of
        // 64 samples.
        host->SetActive(false);
        host->AddComponent<AudioSource>();
        vis = host->AddComponent<AudioVisualizer>();
        vis->m_Samples = samples;
        vis->Space = space;
        vis->SpectrumTemplate = tpl->GetComponent<bl_SpectrumUI>();
        vis->SpectrumPanel = RectOf(panel);
        vis->RootSpectrumUI = RectOf(root);
        host->SetActive(true);
    }
    bl_SpectrumUI* bar(std::size_t i) const { return vis->m_Recs.at(i).Get(); }
};

TEST_F(SoundComponentsTest, BarsShareTheRootWidth) {
    Spectrum s(64, 640, 1);
    s.vis->InstanceSpectrum();
    ASSERT_EQ(s.vis->m_Recs.size(), 64u);
    struct Case {
        std::size_t i;
        float x;
    };
    // The last bar starts at 63 * 9 + 64 * 1 = 631 and, being 9 wide, ends exactly at the root's
    // 640.
    for (Case c : {Case{0, 1}, Case{1, 11}, Case{63, 631}}) {
        SCOPED_TRACE(c.i);
        bl_SpectrumUI* bar = s.bar(c.i);
        EXPECT_EQ(bar->gameObject()->name(), "Spectrum[" + std::to_string(c.i + 1) + "]");
        EXPECT_EQ(bar->transform()->parent(), s.panel->transform());
        EXPECT_FLOAT_EQ(bar->RootRect()->anchoredPosition().x, c.x);
        EXPECT_FLOAT_EQ(bar->RootRect()->anchoredPosition().y, 5.0f);
        EXPECT_FLOAT_EQ(bar->RootRect()->sizeDelta().x, 9.0f);
        EXPECT_FLOAT_EQ(bar->RootRect()->sizeDelta().y, 2.0f);
        EXPECT_EQ(bar->SpectrumColor().b, 1.0f);
        EXPECT_FLOAT_EQ(bar->SpectrumColor().r, 0.9f);
    }
    // Counts below 1 must stop before the width is divided by them.
    for (int n : {0, -4}) {
        Spectrum none(n, 640, 1);
        none.vis->InstanceSpectrum();
        EXPECT_TRUE(none.vis->m_Recs.empty());
    }
}

TEST_F(SoundComponentsTest, BarsRiseEveryRateNeverShrinkAtARiseAndSinkBetween) {
    Spectrum s(3, 300, 0);
    s.vis->InstanceSpectrum();
    float level[3] = {0.05f, 0.5f, 0.005f};  // 10, clamped 20, 1 after the gain
    // Holds level by reference, so a later write to level[0] reaches the next read.
    AudioVisualizer::SetSpectrumReader([&level](AudioSource*, int channel, std::vector<float>& out) {
        EXPECT_EQ(channel, 1);
        for (std::size_t i = 0; i < out.size() && i < 3; ++i) out[i] = level[i];
    });
    world.StepFrames(1);  // starts and rises at once
    EXPECT_FLOAT_EQ(s.bar(0)->sizeDelta().y, 10.0f);
    EXPECT_FLOAT_EQ(s.bar(1)->sizeDelta().y, 20.0f);
    EXPECT_FLOAT_EQ(s.bar(2)->sizeDelta().y, 2.0f) << "a lower target keeps the taller height";
    // These frames must end before the next rise, which would lift the first bar back to 10.
    world.StepFrames(3);
    float sunk = s.bar(0)->sizeDelta().y;
    EXPECT_LT(sunk, 10.0f);
    EXPECT_LT(s.bar(0)->anchoredPosition().y, 5.0f) << "y sinks with the height";
    level[0] = 0.01f;  // a target of 2, below the sunk height
    // Long enough to pass the default Rate of 0.1, so a rise takes place with the lower target.
    world.Step(0.1);
    EXPECT_LT(s.bar(0)->sizeDelta().y, sunk) << "a rise shrank nothing, and sinking went on";
    EXPECT_GT(s.bar(0)->sizeDelta().y, 0.0f);

    // Clearing it also matters for lifetime: the reader is static and refers to level, a local of
    // this test.
    AudioVisualizer::SetSpectrumReader(nullptr);  // silence
    world.Step(3);
    // With all targets at 0 nothing rises, and each sinking frame takes a share of what is left,
    // so the heights approach zero.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_LT(s.bar(i)->sizeDelta().y, 0.01f);
        EXPECT_FLOAT_EQ(s.bar(i)->sizeDelta().x, 100.0f) << "width unchanged";
    }
}

}  // namespace
