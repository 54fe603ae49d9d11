/*
 * Opens the waiting screen through UIMgr on the project's template and steps a test world's clock
 * across the moments when its texts must change or stay. SetUp puts the template into the world's
 * content folder, Open returns the live panel, and Texts reads both lines as one pair.
 */
#include "shop/PayLoadingPanel.h"
#include "shop/ShopFeature.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "testkit/TempDir.h"
#include "testkit/WorldTest.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Norvane {
namespace {

class PayLoadingPanelTest : public testkit::WorldTest {
protected:
    void SetUp() override {
        const auto relative = std::filesystem::path("Blueprints/UI/PayLoadingPanel.json");
        // The folders have to exist first, because copy_file does not create them.
        std::filesystem::create_directories((std::filesystem::path(world.contentPath()) / relative).parent_path());
        std::filesystem::copy_file(std::filesystem::path(NORVANE_CONTENT_DIR) / relative,
                                   std::filesystem::path(world.contentPath()) / relative);
        ShopFeature::Install();
        // The level is kept so that TearDown can put it back for the tests that follow.
        level = Engine::Log::Level();
        Engine::Log::SetLevel(Engine::LogLevel::Debug);
    }
    void TearDown() override { Engine::Log::SetLevel(level); }

    // Returns null when the panel did not open, so each test asserts the result before using it.
    PayLoadingPanel* Open() {
        UIMgr::OpenPanel("PayLoadingPanel", UILevel::AlwayTop);
        world.StepFrames(1);
        return UIMgr::GetPanel<PayLoadingPanel>();
    }
    static std::pair<std::string, std::string> Texts(const PayLoadingPanel* panel) {
        return {panel->text1()->text(), panel->text2()->text()};
    }

    Engine::LogLevel level = Engine::LogLevel::Info;
};

using Texts2 = std::pair<std::string, std::string>;

TEST_F(PayLoadingPanelTest, OpensByNameOnItsTemplateWithTheOpeningTexts) {
    PayLoadingPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Texts(panel), Texts2(PayLoadingPanel::kPaying, PayLoadingPanel::kKeepOpen));
    for (const auto& e : world.Logs())
        EXPECT_EQ(e.text.find("has no child"), std::string::npos) << e.text;
}

TEST_F(PayLoadingPanelTest, TheLongWaitHintComesThirtyRealSecondsAfterThePaymentEvenWithGameTimeStopped) {
    PayLoadingPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // With the time scale at 0 a delay in game time would not advance, so the hint can come only
    // from an unscaled one.
    Engine::Time::SetTimeScale(0);
    panel->OnSDKPurchaseSuccess();
    EXPECT_EQ(Texts(panel), Texts2(PayLoadingPanel::kVerifying, PayLoadingPanel::kKeepOpen));
    world.Step(29.5);
    EXPECT_EQ(panel->text2()->text(), PayLoadingPanel::kKeepOpen);
    // Together 29.5 + 0.6 make 30.1 s, just past the 30 s limit.
    world.Step(0.6);
    EXPECT_EQ(Texts(panel), Texts2(PayLoadingPanel::kVerifying, PayLoadingPanel::kLongWait));
    // The scale is global state and is put back for later tests.
    Engine::Time::SetTimeScale(1);
}

TEST_F(PayLoadingPanelTest, ClosingBeforeTheHintCancelsItAndTheNextPaymentStartsWithTheOpeningTexts) {
    PayLoadingPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    panel->OnSDKPurchaseSuccess();
    world.Step(10);
    UIMgr::ClosePanel<PayLoadingPanel>();
    UIMgr::ClosePanel<PayLoadingPanel>();  // a second close changes nothing
    world.Step(1);
    EXPECT_EQ(UIMgr::GetPanel<PayLoadingPanel>(), nullptr);
    panel = Open();
    ASSERT_NE(panel, nullptr);
    // Waiting 40 s goes well past the moment the first payment's hint was due, so a call that
    // survived the close would show here.
    world.Step(40);
    EXPECT_EQ(Texts(panel), Texts2(PayLoadingPanel::kPaying, PayLoadingPanel::kKeepOpen));

    // Hidden while waiting: the hint is cancelled as well.
    panel->OnSDKPurchaseSuccess();
    UIMgr::HidePanel<PayLoadingPanel>();
    // The whole 30 s wait would run out while the panel is hidden.
    world.Step(40);
    UIMgr::ShowPanel<PayLoadingPanel>();
    world.StepFrames(1);
    EXPECT_NE(panel->text2()->text(), PayLoadingPanel::kLongWait);
}

}  // namespace
}  // namespace Norvane
