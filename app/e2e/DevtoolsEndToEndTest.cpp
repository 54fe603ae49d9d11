// The developer tools in the running program: after a guest login against the local server and
// the main scene, the console of a developer build run with --developer presses the developer
// button, walks the UI demonstration (menu, sections, the third section's game screen) and goes
// back to the sections.
#include "app/testing/EndToEnd.h"

#include "engine/Developer.h"

#include <gtest/gtest.h>

namespace norvane {
namespace {

TEST(DevtoolsEndToEndTest, TheDeveloperButtonLeadsThroughTheDemoMenuToASectionAndBack) {
    if (!Engine::kDeveloperBuild) GTEST_SKIP() << "the developer tools exist in developer builds only";
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();

    // Without --developer there is no developer button.
    EXPECT_NE(e2e.Run("developer\n").find("unknown command 'developer'"), std::string::npos);
    e2e.console().SetDeveloper(true);
    EXPECT_NE(e2e.Run("help\n").find("developer"), std::string::npos);

    const std::string menu = e2e.Run("developer\n");
    EXPECT_NE(menu.find("screen UIMenuPanel"), std::string::npos) << menu;
    EXPECT_NE(menu.find("UIMenuPanel/BtnPlay"), std::string::npos) << menu;

    const std::string sections = e2e.Run("click BtnPlay\n");
    EXPECT_NE(sections.find("screen UISectionPanel"), std::string::npos) << sections;
    for (const char* name : {"Sections/Section1", "Sections/Section2", "Sections/Section3", "Sections/Section4"})
        EXPECT_NE(sections.find(name), std::string::npos) << name << "\n" << sections;
    EXPECT_EQ(sections.find("note:"), std::string::npos) << "the buttons are hit as a finger hits them\n" << sections;

    const std::string game = e2e.Run("click Sections/Section3\n");
    EXPECT_NE(game.find("screen UIGamePanel"), std::string::npos) << game;
    EXPECT_NE(game.find("\"Hello,You are in Section 3\""), std::string::npos) << game;

    const std::string back = e2e.Run("click backBtn\n");
    EXPECT_NE(back.find("screen UISectionPanel"), std::string::npos) << back;
    EXPECT_NE(back.find("Sections/Section4"), std::string::npos) << back;
    EXPECT_EQ(back.find("Section5"), std::string::npos) << back;
}

}  // namespace
}  // namespace norvane
