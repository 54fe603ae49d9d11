// Deep diving in the running program: after a guest login the main screen's deep diving button
// opens the section page; character 1 is chosen and its now section shows the chapter the player
// is at; the section opens the loading screen with a line for the character, which leaves after
// its fixed time.
#include "app/testing/EndToEnd.h"

#include "storymodes/deepdiving/DeepDivingLoadingPanel.h"
#include "storymodes/deepdiving/DeepDivingSectionPanel.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace norvane {
namespace {

using namespace Norvane;

TEST(DeepDivingEndToEndTest, TheMainScreenLeadsThroughTheSectionPageToTheLoadingScreen) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();

    std::string out = e2e.Run("click deepdiving\nstep 1");
    EXPECT_NE(out.find("screen DeepDivingSectionPanel"), std::string::npos) << out;
    // Sections before a character is chosen do nothing.
    out = e2e.Run("click now\nstep 1");
    EXPECT_EQ(UIMgr::GetPanel<DeepDivingLoadingPanel>(), nullptr) << out;

    out = e2e.Run("click role_1/button\nstep 1");
    auto* section = UIMgr::GetPanel<DeepDivingSectionPanel>();
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->curCharacter(), 1) << out;
    EXPECT_FALSE(section->section(1).locked->activeSelf()) << out;

    out = e2e.Run("click now\nstep 1");
    EXPECT_NE(out.find("screen DeepDivingLoadingPanel"), std::string::npos) << out;
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<DeepDivingLoadingPanel>() == nullptr; }, 5))
        << e2e.Transcript();
}

}  // namespace
}  // namespace norvane
