// The frame of the hub and of the player's own questionnaire: its back and home buttons and the
// top bar's back each close the screen.
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "festivals/matchtest/MatchTestMyQuestionsPanel.h"
#include "festivals/matchtest/MatchTestSectionPanel.h"
#include "festivals/matchtest/MatchTestTestSupport.h"
#include "ui/panels/PanelParts.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

#include <functional>

namespace Norvane {
namespace {

using MatchTestFrameTest = matchtesttest::MatchTestScreensTest;

// Runs two screens by three buttons, six passes in all, and opens the screen anew for each pass
// because the one before closed it.
TEST_F(MatchTestFrameTest, BackHomeAndTheBarsBackEachCloseTheHubAndTheOwnQuestionnaire) {
    struct Screen {
        const char* name;
        // Wrapping the open call in a std::function returning the base type lets two different
        // panel classes share one loop.
        std::function<UIPanel*()> open;
    } screens[] = {
        {"hub", [] { return UIMgr::OpenPanel<MatchTestSectionPanel>(UILevel::Level1, {}, false); }},
        {"own questionnaire", [] { return UIMgr::OpenPanel<MatchTestMyQuestionsPanel>(UILevel::Level1, {}, false); }},
    };
    for (const Screen& s : screens)
        for (const char* path : {"backBtn", "homeBtn", "common_info/back"}) {
            // The passes share the same assertions, so a failure needs this label, such as "hub
            // homeBtn", to tell which one broke.
            SCOPED_TRACE(std::string(s.name) + " " + path);
            UIPanel* screen = s.open();
            ASSERT_NE(screen, nullptr);
            world.StepFrames(1);
            auto* button = PanelParts::Find<Engine::Button>(screen, path);
            ASSERT_NE(button, nullptr);
            ASSERT_TRUE(world.Press(button->gameObject()));
            // The close is animated, so time has to pass before the panel can be expected gone.
            world.Step(1);
            // Both types are checked whichever was opened, so the next pass starts with neither on
            // screen.
            EXPECT_EQ(UIMgr::GetPanel<MatchTestSectionPanel>(), nullptr);
            EXPECT_EQ(UIMgr::GetPanel<MatchTestMyQuestionsPanel>(), nullptr);
        }
}

}  // namespace
}  // namespace Norvane
