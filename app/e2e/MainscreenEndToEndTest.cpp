// The main screen in the running program: after the guest login against the local server the
// main scene opens the main screen (the unattended run stops there), with the sample player's
// characters on the carousel and the function entries listed; the shop entry opens the store, the
// top bar's goal button opens the goal board with the sample goals and reward, and its energy
// button the energy screen.
#include "app/testing/EndToEnd.h"

#include "app/ClientBootstrap.h"
#include "engine/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "figures/CharacterSkeleton.h"
#include "mainscreen/MainPanel.h"
#include "player/GoalCardPanel.h"
#include "player/GoalCardView.h"
#include "protocol/Protocol.h"
#include "tables/CharacterModel.h"
#include "ui/panels/PanelParts.h"
#include "ui/panels/UIMgr.h"
#include "ui/resources/StaticDataManager.h"

#include <gtest/gtest.h>

namespace Norvane::App {
namespace {

using namespace Norvane;

// A player who sits on the main screen: once it has settled, frames go by without a layout
// being rebuilt, and every control is still where a tap reaches it.
TEST(MainscreenEndToEndTest, AMainScreenLeftAloneRebuildsNoLayout) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    ASSERT_TRUE(e2e.StepUntilOpen("MainPanel", 10));
    e2e.Step(3);
    const std::size_t before = Engine::LayoutRebuilder::RebuildCount();
    e2e.world().StepFrames(100);
    EXPECT_EQ(Engine::LayoutRebuilder::RebuildCount() - before, 0u);
    EXPECT_GT(e2e.ExpectAllReachable("MainPanel"), 0u);
}

TEST(MainscreenEndToEndTest, TheProgramReachesTheMainScreenAndItsEntriesAnswer) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    EXPECT_TRUE(ClientBootstrap::MainScreenShown());
    MainPanel* main = UIMgr::GetPanel<MainPanel>();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->uiLevel(), UILevel::Level1);
    // The main screen opens the touch-effect layer over everything; it has nothing to tap.
    EXPECT_EQ(e2e.ExpectAllReachable("EffectPanel"), 0u);

    // The sample player has met characters 1 to 4; the carousel stands on the main character.
    e2e.Step(1);
    ASSERT_EQ(main->characterInfos().size(), 4u);
    for (const auto& info : main->characterInfos()) EXPECT_TRUE(info.skeleton) << info.character->id;
    EXPECT_EQ(main->ShownCharacterId(), 1);
    // Guides are off: no main-story request, and the message bar's gate is open.
    EXPECT_EQ(e2e.server().CountOf(Protocol::PGetMainSpId::Tag), 0u);
    EXPECT_EQ(StaticDataManager::MsgTopBarStatus(), 1);

    const std::string shown = e2e.Run("show");
    for (const char* entry : {"mail", "bag", "map", "shop", "cloth", "review"})
        EXPECT_NE(shown.find(std::string("button UIRoot/Canvas/Level1/MainPanel/") + entry + "\n"), std::string::npos)
            << entry << "\n" << shown;

    // The sample player's shop is open: the entry leads into the store, whose back comes home.
    const std::string shop = e2e.Run("click shop\nstep 1.5");
    EXPECT_NE(shop.find("screen StorePanel"), std::string::npos) << shop;
    EXPECT_EQ(shop.find("note:"), std::string::npos) << "a real tap\n" << shop;
    const std::string home = e2e.Run("click UIRoot/Canvas/Level1/StorePanel/common_info/back\nstep 1.5");
    EXPECT_EQ(UIMgr::GetPanel("StorePanel"), nullptr) << home;

    // The goal board of level 2: goal 103 done, 104 open, the reward of the level.
    const std::string board = e2e.Run("step 2\nclick common_info/goal/goal_button\nstep 1");
    EXPECT_NE(board.find("screen GoalCardPanel (UIRoot/Canvas/Level2/GoalCardPanel)"), std::string::npos) << board;
    EXPECT_NE(board.find("card_104/detail \"送Tavin一份礼物\""), std::string::npos) << board;
    GoalCardPanel* goals = UIMgr::GetPanel<GoalCardPanel>();
    ASSERT_NE(goals, nullptr);
    ASSERT_TRUE(goals->CardOf(103) && goals->CardOf(104));
    EXPECT_EQ(goals->CardOf(103)->state, 1);
    EXPECT_EQ(goals->CardOf(104)->state, 0);
    EXPECT_NE(PanelParts::Find<Engine::GameObject>(goals, "content/main/level_reward_panel/reward_1"), nullptr);
    EXPECT_NE(PanelParts::Find<Engine::GameObject>(goals, "content/main/level_reward_panel/reward_2"), nullptr);
    EXPECT_NE(board.find("level_reward (disabled)"), std::string::npos) << board;

    // Back closes the board onto the main screen.
    const std::string back = e2e.Run("click UIRoot/Canvas/Level2/GoalCardPanel/content/main/back\nstep 1.5");
    EXPECT_EQ(UIMgr::GetPanel<GoalCardPanel>(), nullptr) << back;
    EXPECT_NE(back.rfind("screen MainPanel"), std::string::npos) << back;

    // The top bar's energy button opens the energy screen over the main screen.
    const std::string energy = e2e.Run("click common_info/res/power_recover\nstep 1");
    EXPECT_NE(energy.find("screen RecoverPowerPanel"), std::string::npos) << energy;
    EXPECT_EQ(energy.find("note:"), std::string::npos) << "a real tap\n" << energy;
}

}  // namespace
}  // namespace Norvane::App
