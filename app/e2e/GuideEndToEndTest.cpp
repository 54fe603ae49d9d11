// The guide in the running program: with guides switched on in the settings file, the guest
// login fetches the guide progress from the local server and the runner comes up; the shipped
// guide, whose step names the main screen's mail button, starts once the main screen is on top,
// frames the button and talks, takes the player's tap on its tap area, reports the step with
// PFinishAction and, once the server has answered, takes its mask away again.
#include "app/testing/EndToEnd.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "guide/GuidePanel.h"
#include "guide/RectGuideCtrl.h"
#include "mainscreen/MainPanel.h"
#include "protocol/SprotoType/PFinishAction.h"
#include "protocol/SprotoType/PGetGuide.h"
#include "protocol/SprotoType/PGetMail.h"
#include "testkit/TempDir.h"
#include "ui/panels/PanelParts.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace Norvane::App {
namespace {

using namespace Norvane;

// The shipped guide: group 200, one step whose tap on the main screen's mail button opens the
// mailbox, as its words say.
constexpr int kGroup = 200;
constexpr int kAction = 20001;

TEST(GuideEndToEndTest, TheShippedGuideFramesTheMailButtonAndTheServersReplyTakesTheMaskAway) {
    EndToEnd::Options options;
    options.begin = false;
    EndToEnd e2e(options);
    testkit::WriteFile(e2e.world().persistentPath() + "/config/settings.json", R"({"ShowGuideTest": true})");
    ASSERT_TRUE(e2e.Begin()) << e2e.server().failure();
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();

    // The progress came at login and brought the runner up; the main screen on top starts the
    // guide, which frames its mail button and types out its words.
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PGetGuide>(), 1u);
    std::string out = e2e.Run("step 1.5");
    ASSERT_TRUE(GuidePanel::IsGuiding()) << out;
    EXPECT_NE(out.find("screen GuidePanel (UIRoot/Canvas/TopLayer/GuidePanel)"), std::string::npos) << out;
    EXPECT_NE(out.find("talkContent \"新的邮件到了，点这里打开邮箱看看吧。\""), std::string::npos) << out;
    EXPECT_NE(out.find("button UIRoot/Canvas/TopLayer/GuidePanel/maskBtn"), std::string::npos) << out;
    GuidePanel* runner = UIMgr::GetPanel<GuidePanel>();
    auto* main = UIMgr::GetPanel<MainPanel>();
    ASSERT_TRUE(runner && main);
    EXPECT_EQ(runner->orginTarget.Get(), PanelParts::Find<Engine::GameObject>(main, "mail"));
    EXPECT_TRUE(runner->rectMask->gameObject()->activeSelf());
    e2e.ExpectAllReachable("GuidePanel");

    // The player taps the tap area over the button; the tap is the button's, and the step, being
    // the last, is reported.
    out = e2e.Run("click UIRoot/Canvas/TopLayer/GuidePanel/maskBtn");
    EXPECT_EQ(out.find("note:"), std::string::npos) << out;  // a real tap, not a direct click
    out = e2e.Run("step 0.5");
    ASSERT_EQ(e2e.server().CountOf<SprotoType::PFinishAction>(), 1u) << out;
    auto report = e2e.server().LastRequest<SprotoType::PFinishAction>();
    ASSERT_TRUE(report);
    EXPECT_EQ(report->gid(), kGroup);
    EXPECT_EQ(report->action_id(), kAction);
    // The tap opened the mailbox, as the step's words ask.
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PGetMail>(), 1u);

    // The server's answer ended the guide: no mask, the main screen is the player's again.
    EXPECT_FALSE(GuidePanel::IsGuiding());
    EXPECT_FALSE(runner->rectMask->gameObject()->activeSelf());
    EXPECT_FALSE(runner->maskBtn->gameObject()->activeSelf());
    EXPECT_NE(out.find("screen MailPanel", out.rfind("> step 0.5")), std::string::npos) << out;
    out = e2e.Run("click topRoot/backBtn\nstep 1");
    EXPECT_FALSE(GuidePanel::IsGuiding()) << "the finished group does not start again";
    EXPECT_NE(out.find("screen MainPanel"), std::string::npos) << out;
}

}  // namespace
}  // namespace Norvane::App
