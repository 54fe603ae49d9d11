// The GM switches screen: what opening shows and leaves alone, each switch's storage and the
// game speed that outlives the screen.
#include "core/boot/GamePlayManager.h"
#include "devtools/DevtoolsFeature.h"
#include "devtools/gm/GMPanel.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "testkit/WorldTest.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/SliderButton.h"
#include "ui/widgets/TableGroup.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

// Gives each test a live GamePlayManager and no stored preferences, and helpers that work the
// controls as a user would, through sliders and buttons.
class GMPanelTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        // The flag handlers do nothing without a manager instance, so it has to exist before a
        // slider moves.
        settings = Engine::GameObject::Create("GamePlayManager")->AddComponent<GamePlayManager>();
        DevtoolsFeature::Install();
        // Values left from an earlier run would change the opening positions and break the check
        // that a key is absent.
        Engine::Preferences::DeleteKey(GMPanel::kNoDelay);
        Engine::Preferences::DeleteKey(GMPanel::kSPDCanBreak);
    }
    // The time scale belongs to the engine and outlives the panel, so it must be put back for the
    // next test.
    void TearDown() override { Engine::Time::SetTimeScale(1); }
    GMPanel* Open() {
        UIMgr::OpenPanel<GMPanel>(UILevel::Level3, nullptr);
        world.StepFrames(1);
        return UIMgr::GetPanel<GMPanel>();
    }
    void Close() {
        UIMgr::ClosePanel<GMPanel>();
        world.StepFrames(1);
    }
    static float ValueOf(SliderButton* slider) { return slider->sliderBtn->value(); }
    // Sets the slider rather than calling the handler, so the listener connection is tested too.
    static void Move(SliderButton* slider, float value) { slider->sliderBtn->SetValue(value); }
    void TapSpeed(GMPanel* gm, int tab) {
        gm->speed()->tableChilds[static_cast<std::size_t>(tab)].tableBtn->button->Press();
        world.StepFrames(1, 0.0);
    }

    GamePlayManager* settings = nullptr;
};

TEST_F(GMPanelTest, OpeningCallsNoHandlerAndShowsTheFlagsOnAndThePreferencesAsStored) {
    // Both flags start false, the opposite of what slider position 0 stands for. A handler called
    // during opening would turn them true and be noticed.
    settings->ShowCG = false;
    settings->ShowGuideTest = false;
    Engine::Preferences::SetInt(GMPanel::kNoDelay, 1);
    // Scale 5 differs from the 1 of tab 0, so a speed set by the opening selection would show.
    Engine::Time::SetTimeScale(5);
    GMPanel* gm = Open();
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(ValueOf(gm->cgSliderButton()), 0);
    EXPECT_EQ(ValueOf(gm->guideSliderButton()), 0);
    EXPECT_EQ(ValueOf(gm->messageSliderButton()), 1);
    EXPECT_EQ(ValueOf(gm->spdSliderButton()), 0);
    EXPECT_FALSE(settings->ShowCG) << "the sliders' opening values call no handler";
    EXPECT_FALSE(settings->ShowGuideTest);
    EXPECT_EQ(Engine::Preferences::GetInt(GMPanel::kNoDelay), 1);
    // Checks the key and not just its value, because a handler writing 0 would otherwise go
    // unseen.
    EXPECT_FALSE(Engine::Preferences::HasKey(GMPanel::kSPDCanBreak));
    EXPECT_EQ(gm->speed()->activeTable(), 0);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 5) << "tab 0 selected on opening sets no speed";
}

TEST_F(GMPanelTest, TheCGSwitchReopensAtZeroWhileTheFlagStaysOffUntilMovedBack) {
    GMPanel* gm = Open();
    ASSERT_NE(gm, nullptr);
    Move(gm->cgSliderButton(), 1);
    EXPECT_FALSE(settings->ShowCG);
    Move(gm->guideSliderButton(), 1);
    EXPECT_FALSE(settings->ShowGuideTest);
    Close();
    gm = Open();
    EXPECT_EQ(ValueOf(gm->cgSliderButton()), 0);
    EXPECT_FALSE(settings->ShowCG);
    // The slider already stands at 0 while the flag is off, so it goes to 1 and back to make a
    // real change to 0.
    Move(gm->cgSliderButton(), 1);
    Move(gm->cgSliderButton(), 0);
    EXPECT_TRUE(settings->ShowCG);
    // The CG slider must not touch the guide flag, which is still off from before the screen was
    // closed.
    EXPECT_FALSE(settings->ShowGuideTest);
    Move(gm->guideSliderButton(), 1);
    Move(gm->guideSliderButton(), 0);
    EXPECT_TRUE(settings->ShowGuideTest);
}

TEST_F(GMPanelTest, ThePreferenceSwitchesWriteOneAboveZeroAndSurviveReopening) {
    GMPanel* gm = Open();
    ASSERT_NE(gm, nullptr);
    Move(gm->messageSliderButton(), 1);
    Move(gm->spdSliderButton(), 1);
    EXPECT_EQ(Engine::Preferences::GetInt(GMPanel::kNoDelay), 1);
    EXPECT_EQ(Engine::Preferences::GetInt(GMPanel::kSPDCanBreak), 1);
    Close();
    gm = Open();
    // The slider positions come from the stored preferences, since the first panel was closed in
    // between.
    EXPECT_EQ(ValueOf(gm->messageSliderButton()), 1);
    EXPECT_EQ(ValueOf(gm->spdSliderButton()), 1);
    Move(gm->messageSliderButton(), 0);
    EXPECT_EQ(Engine::Preferences::GetInt(GMPanel::kNoDelay), 0);
}

TEST_F(GMPanelTest, SpeedTabsSetTheTimeScaleWhichOutlivesTheScreen) {
    GMPanel* gm = Open();
    ASSERT_NE(gm, nullptr);
    const float expected[] = {1, 2, 5, 10};
    // Tab 0 is already selected on opening, so it is tried after tab 3, where going from 10 to 1
    // is visible. The last 3 leaves 10 in force for the checks below.
    for (int tab : {1, 2, 3, 0, 3}) {
        TapSpeed(gm, tab);
        EXPECT_FLOAT_EQ(Engine::Time::timeScale(), expected[tab]) << tab;
    }
    // Called directly because no tab has index 4; the scale must stay at 10.
    gm->OnSpeedChange(4);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 10) << "no fifth speed";
    Close();
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 10);
    gm = Open();
    // The tab shown and the speed in force differ here: tab 0 is selected while the scale is still
    // 10.
    EXPECT_EQ(gm->speed()->activeTable(), 0);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 10);
    // Closes through the button this time, which covers OnbackBtnClick.
    gm->backBtn()->Press();
    world.StepFrames(1, 0.0);
    EXPECT_EQ(UIMgr::GetPanel<GMPanel>(), nullptr);
}

}  // namespace
}  // namespace Norvane
