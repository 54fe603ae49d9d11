// The guide feature's wiring: what Install puts in place for the lower layers, and the shipped
// sample content.
#include "guide/GuideGroupModel.h"
#include "guide/GuideTestSupport.h"
#include "guide/TutorialModel.h"
#include "guide/TutorialProxy.h"

#include "engine/Application.h"
#include "engine/ComponentTypes.h"
#include "net/login/OpeningGuide.h"
#include "tables/GuideActionType.h"
#include "ui/resources/TableRegistry.h"
#include "ui/panels/PanelRegistry.h"
#include "ui/widgets/CommonInfoView.h"
#include "ui/widgets/CommonTopBarInfo.h"
#include "ui/widgets/RefetchGuideData.h"
#include "ui/widgets/GuideRunning.h"

namespace Norvane {
namespace {

using guidetest::Entry;

// Adds nothing to the shared fixture and only gives these tests a suite name of their own.
class GuideFeatureTest : public guidetest::GuideTest {};

TEST_F(GuideFeatureTest, TheServicesTakeTheirSlotsAndTheScreensAndMaskAreKnownByName) {
    GuideFeature::Install();  // twice: nothing doubles
    Start({}, false);
    EXPECT_NE(ProxyManager::GetProxy<GuideProxy>(), nullptr);
    ASSERT_NE(ProxyManager::GetProxy<TutorialProxy>(), nullptr);
    // Looking the service up by name and by type must lead to the same object.
    EXPECT_EQ(ProxyManager::GetProxy("TutorialProxy"), ProxyManager::GetProxy<TutorialProxy>());
    EXPECT_TRUE(PanelRegistry::Has("GuidePanel"));
    EXPECT_TRUE(PanelRegistry::Has("NewFuncUnlockPanel"));
    EXPECT_TRUE(Engine::ComponentTypes::Has("RectGuideCtrl"));
}

TEST_F(GuideFeatureTest, TheLoginFindsTheOpeningGroupAndReportsItsAction) {
    Start({}, false);
    auto* login = Ports::Find<OpeningGuide>();
    ASSERT_NE(login, nullptr);
    // No progress has arrived yet, so group 100 is not in the data and nothing is pending.
    EXPECT_FALSE(login->Pending());
    proxy().RefreshGuideData(guidetest::Entries({Entry(100, 10001, 0)}));
    EXPECT_TRUE(login->Pending());
    bool finished = false;
    // Finish only sends the request. The callback runs when AnswerFinish delivers the reply, and
    // its code 0 arrives as ok being true.
    login->Finish([&](bool ok) { finished = ok; });
    // The reply carries the group's entry again, now with 1 in place of 0, and this is what makes
    // CheckGuideIsFinish true for group 100.
    AnswerFinish(0, guidetest::Entries({Entry(100, 10001, 1)}));
    EXPECT_TRUE(finished);
    EXPECT_TRUE(proxy().CheckGuideIsFinish(100));
}

TEST_F(GuideFeatureTest, TheTopBarsAndTheSwipeBackAskWhetherAGuideRuns) {
    Start({guidetest::Step(101, 1, 1, static_cast<int>(GuideActionType::OnClick), "GuideScreen", "mail", -1)});
    auto* guide = Ports::Find<GuideRunning>();
    ASSERT_NE(guide, nullptr) << "the guide provides the answer the top bars and the swipe back ask";
    // The step is in the table, but no guide runs until progress that names it arrives.
    EXPECT_FALSE(guide->IsGuiding());
    // Group 1 at action 101, the step given to Start above. The runner gets a few frames to pick
    // it up.
    Arrive({Entry(1, 101, 0)});
    Frames(3);
    EXPECT_TRUE(guide->IsGuiding());
    // Destroying the runner (a restart) clears the flag.
    UIMgr::ClosePanel<GuidePanel>();
    // The panel's destruction needs a frame to take effect, so the flag is read only after it.
    Frames(1);
    EXPECT_FALSE(guide->IsGuiding());
}

TEST_F(GuideFeatureTest, AFinishedChatOrArticleFetchesTheGuideProgressAgain) {
    Start({}, false);
    // The session number is compared with its earlier value because it may not start at zero. One
    // step up together with one pending request shows that exactly one was sent.
    const std::int64_t before = NetSender::CurrentSession();
    ASSERT_TRUE(Ports::Call(RefetchGuideData{}));
    EXPECT_EQ(NetSender::CurrentSession(), before + 1);
    EXPECT_EQ(NetSender::PendingCount(), 1u);
}

// The shipped content: the guide's tables load, and the sample group's step is a tap on the main
// screen's mail button (passed on to the button, which opens the mailbox) that ends the guide.
TEST(GuideBundledContentTest, TheGuideTablesLoadAndTheSampleStepEndsTheGuide) {
    // The world is created by hand because this test reads the shipped content and not the tables
    // that the guide fixture writes.
    testkit::TestWorld world;
    // Must be set before the first table is asked for, or the models would look for their files
    // elsewhere.
    Engine::Application::Settings().contentPath = NORVANE_CONTENT_DIR;
    EXPECT_EQ(GuideGroupModel::Instance().Status(), LoadStatus::Loaded);
    EXPECT_NE(GuideGroupModel::Instance().GetGuideGroupById(200), nullptr);
    EXPECT_EQ(TutorialModel::Instance().Status(), LoadStatus::Loaded);
    EXPECT_FALSE(TutorialModel::Instance().Rows().empty());
    const GuideAction* step = GuideActionModel::Instance().GetGuideActionById(20001);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->group, 200);
    EXPECT_EQ(step->type, 2);
    EXPECT_EQ(step->actionType, static_cast<int>(GuideActionType::OnClick));
    EXPECT_EQ(step->window, "MainPanel");
    EXPECT_EQ(step->actionPath, "mail");
    // A next of -1 names no following step, so the guide ends here.
    EXPECT_EQ(step->next, -1);
    // An empty log shows that the tables loaded without a single warning or error.
    EXPECT_TRUE(world.Logs().empty());
    // The models are singletons that outlive this world. Resetting them keeps the shipped rows out
    // of tests that run later.
    TableRegistry::ResetAll();
}

}  // namespace
}  // namespace Norvane
