// The standing-picture dialogue in the running program: with guides switched on, the sample
// guide's dialogue step on the main screen hands it to the dialogue player, which plays the
// bundled sample dialogue through the console (taps on the box, a choice button), reports its
// ending to the local server with the choice digit and the rewarding node, queues the reward box
// of the server's two items and hands the screen back to the guide, which goes on and ends. The
// local server's guide progress (a copy of the shipped content) holds that guide open.
#include "app/testing/EndToEnd.h"
#include "ui/dialogs/OpenRewardBox.h"

#include "guide/GuidePanel.h"
#include "mainscreen/MainPanel.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PFinishAction.h"
#include "protocol/SprotoType/PFinishSPDialogs.h"
#include "story/spd/SPDialogProxy.h"
#include "story/spd/StandingPicDialogPanel.h"
#include "core/services/ProxyManager.h"
#include "testkit/TempDir.h"
#include "ui/dialogs/MsgBoxInfo.h"
#include "ui/dialogs/PopWndManager.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Norvane::App {
namespace {

using namespace Norvane;

constexpr int kGroup = 201;
constexpr int kAction = 20101;

TEST(StandingPicDialogEndToEndTest, AGuidesDialogueStepPlaysTheSampleDialogueToItsReportAndTheGuideGoesOn) {
    testkit::TempDir content("norvane-dialogue-content");
    std::filesystem::copy(NORVANE_CONTENT_DIR, content.path(), std::filesystem::copy_options::recursive);
    testkit::WriteFile(content.path() / "Server/Guide/guides.json", R"([{"gid": 201, "first_action": 20101, "state": 0}])");
    testkit::WriteFile(content.path() / "Server/Guide/steps.json", R"([{"action": 20101, "next": -1}])");
    EndToEnd::Options options;
    options.content = content.path().string();
    options.begin = false;
    EndToEnd e2e(options);
    testkit::WriteFile(e2e.world().persistentPath() + "/config/settings.json", R"({"ShowGuideTest": true})");
    ASSERT_TRUE(e2e.Begin()) << e2e.server().failure();
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();

    // On the main screen the guide's step hands the screen to the dialogue player.
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<MainPanel>() != nullptr; }, 10));
    std::string out = e2e.Run("step 2");
    EXPECT_TRUE(GuidePanel::IsGuiding());
    ASSERT_NE(UIMgr::GetPanel<StandingPicDialogPanel>(), nullptr) << out;
    EXPECT_NE(out.find("screen StandingPicDialogPanel"), std::string::npos) << out;
    EXPECT_NE(out.find("傍晚的咖啡馆里，只剩下窗边的一张桌子。"), std::string::npos) << out;

    // The first line, then character 1 greets the player by name.
    out = e2e.Run("click contentBtn\nstep 2");
    EXPECT_EQ(out.find("note:"), std::string::npos) << out;  // a real tap on the box
    EXPECT_NE(out.find("你也来了？一起坐吧。"), std::string::npos) << out;
    EXPECT_NE(out.find("沈川"), std::string::npos) << out;
    // The choice: two buttons; the first is taken.
    out = e2e.Run("click contentBtn\nstep 1.5");
    EXPECT_NE(out.find("\"好啊，正想找人聊聊。\""), std::string::npos) << out;
    EXPECT_NE(out.find("\"我只是路过……\""), std::string::npos) << out;
    out = e2e.Run("click playerSeleteView/item0/Button\nstep 1");
    EXPECT_EQ(out.find("note:"), std::string::npos) << out;
    EXPECT_NE(out.find("好啊，正想找人聊聊。"), std::string::npos) << out;
    // The player's line, the rewarding line, the black screen, the last line.
    out = e2e.Run("click contentBtn\nstep 1.5\nclick contentBtn\nstep 2.5");
    EXPECT_NE(out.find("那就说好了，下次我请你。"), std::string::npos) << out;
    EXPECT_NE(out.find("窗外的路灯亮了起来。"), std::string::npos) << out;
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PFinishSPDialogs>(), 0u);

    // The ending: the report, the reward box of the server's two items, the guide goes on.
    PopWndManager::Instance()->PausePop(true);
    e2e.Run("click contentBtn");
    ASSERT_TRUE(e2e.StepUntil([&] { return e2e.server().CountOf<SprotoType::PFinishAction>() == 1; }, 5)) << e2e.Transcript();
    auto report = e2e.server().LastRequest<SprotoType::PFinishSPDialogs>();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->id(), 1);
    EXPECT_EQ(report->data(), "0");
    EXPECT_EQ(*report->rewards(), (std::vector<std::int32_t>{3}));
    EXPECT_EQ(report->fashion().rfind("1,", 0), 0u) << report->fashion();
    EXPECT_GE(report->bg_id(), 0);
    EXPECT_LT(report->bg_id(), 24);
    EXPECT_TRUE(ProxyManager::GetProxy<SPDialogProxy>()->SPDialogIsComplete(1));
    EXPECT_EQ(UIMgr::GetPanel<StandingPicDialogPanel>(), nullptr);
    auto finished = e2e.server().LastRequest<SprotoType::PFinishAction>();
    ASSERT_TRUE(finished);
    EXPECT_EQ(finished->gid(), kGroup);
    EXPECT_EQ(finished->action_id(), kAction);
    ASSERT_TRUE(e2e.StepUntil([] { return !PopWndManager::Instance()->waiting().empty(); }, 5));
    std::size_t rewards = 0;
    for (const PopWndParam& p : PopWndManager::Instance()->waiting())
        if (auto data = std::dynamic_pointer_cast<RewardPanelData>(p.uiPanelData))
            if (p.wndName == Norvane::OpenRewardBox::port.name) rewards = data->info.mItems.size();
    EXPECT_EQ(rewards, 2u);
    PopWndManager::Instance()->PausePop(false);
    out = e2e.Run("step 2");
    EXPECT_NE(out.find("screen RewardPanel"), std::string::npos) << out;
    EXPECT_NE(out.find("awards/0/content/name \"钻石\""), std::string::npos) << out;
    EXPECT_NE(out.find("awards/1/content/name \"金币\""), std::string::npos) << out;
    EXPECT_FALSE(GuidePanel::IsGuiding());
}

}  // namespace
}  // namespace Norvane::App
