// The guide runner over a test screen: when a guide starts, how a step finds its target, takes
// its gesture and goes on, how a guide ends, and how it ends when it cannot go on.
#include "guide/GuideTestSupport.h"

#include "engine/Finder.h"
#include "engine/Input.h"
#include "engine/ui/Text.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/PFinishAction.h"
#include "tables/GuideActionType.h"
#include "testkit/TestWorld.h"

namespace Norvane {
namespace {

using guidetest::Entry;
using guidetest::GuideScreen;
using guidetest::Step;

constexpr int kClick = static_cast<int>(GuideActionType::OnClick);
constexpr int kLong = static_cast<int>(GuideActionType::OnLongClick);
constexpr int kSwipeLeft = static_cast<int>(GuideActionType::SwipeLeft);

const std::string kScreen = "GuideScreen";

class GuidePanelTest : public guidetest::GuideTest {
protected:
    // The tap area's centre on the screen.
    Engine::Vector2 TapPoint() {
        Engine::Vector2 p;
        EXPECT_TRUE(world.ScreenPointOf("UIRoot/Canvas/TopLayer/GuidePanel/maskBtn", p));
        return p;
    }
};

TEST_F(GuidePanelTest, NothingStartsWhileGuidesAreSwitchedOff) {
    Start({Step(101, 1, 1, kClick, kScreen, "mail", -1)});
    settings->ShowGuideTest = false;
    Arrive({Entry(1, 101, 0)});
    ASSERT_NE(runner(), nullptr);
    Frames(10);
    EXPECT_FALSE(GuidePanel::IsGuiding());
    EXPECT_EQ(CurrentStep(), 0);
    EXPECT_EQ(screen->starts, 0);
    settings->ShowGuideTest = true;
    Frames(2);
    EXPECT_TRUE(GuidePanel::IsGuiding());
}

TEST_F(GuidePanelTest, ACoveredOrRefusingScreenWaitsAndStartsInTheFirstFrameBothHold) {
    Start({Step(101, 1, 1, kClick, kScreen, "mail", -1)});
    UIMgr::OpenPanel<guidetest::CoverScreen>(UILevel::Level2, nullptr, false);
    screen->consent = false;
    Arrive({Entry(1, 101, 0)});
    Frames(5);
    EXPECT_FALSE(GuidePanel::IsGuiding());
    EXPECT_EQ(screen->starts, 0);  // covered: not even asked
    UIMgr::ClosePanel<guidetest::CoverScreen>();
    Frames(5);
    EXPECT_FALSE(GuidePanel::IsGuiding());
    EXPECT_GT(screen->starts, 0);  // asked every frame, refused
    screen->consent = true;
    Frames(1);
    EXPECT_TRUE(GuidePanel::IsGuiding());
    EXPECT_EQ(CurrentStep(), 101);
}

TEST_F(GuidePanelTest, AClickStepFramesItsTargetAndGoesOnAPauseAfterTheClick) {
    Start({Step(101, 1, 1, kClick, kScreen, "mail", 102, R"(,"arrow":0,"desc":"看这里")"),
           Step(102, 1, 1, kClick, kScreen, "list", -1)});
    Arrive({Entry(1, 101, 0)});
    Frames(3);
    ASSERT_EQ(CurrentStep(), 101);
    GuidePanel* r = runner();
    EXPECT_TRUE(MaskShown());
    EXPECT_TRUE(TapAreaShown());
    EXPECT_FALSE(r->IsBlockEvents);
    EXPECT_TRUE(r->isNeedClick);
    // The hole and the frame are the target's; the tap area covers the whole runner.
    auto* mail = dynamic_cast<Engine::RectTransform*>(Engine::FindChild(screen->gameObject(), "mail")->transform());
    EXPECT_EQ(r->orginTarget.Get(), mail->gameObject());
    EXPECT_EQ(r->rectMask->Target.Get(), mail);
    EXPECT_EQ(r->cloneTarget->rect().size(), mail->rect().size());
    EXPECT_EQ(r->cloneTarget->position(), mail->position());
    auto* tap = dynamic_cast<Engine::RectTransform*>(r->maskBtn->transform());
    EXPECT_EQ(tap->anchorMin(), (Engine::Vector2{0, 0}));
    EXPECT_EQ(tap->anchorMax(), (Engine::Vector2{1, 1}));
    EXPECT_TRUE(r->targetEdge->activeSelf());
    EXPECT_TRUE(r->talkRoot->gameObject()->activeSelf());

    // A long press is not the step's gesture.
    Engine::Input::Hold(TapPoint(), 40);
    world.RunInput();
    EXPECT_EQ(CurrentStep(), 101);
    EXPECT_EQ(NetSender::PendingCount(), 0u);

    // A tap anywhere: the screen's own button is not pressed, and 0.2 s later the next step.
    world.Tap(TapPoint());
    world.RunInput();
    EXPECT_EQ(screen->mailClicks, 0);
    EXPECT_TRUE(r->IsBlockEvents);
    world.Step(0.15);
    EXPECT_EQ(CurrentStep(), 101);
    world.Step(0.1);
    EXPECT_EQ(CurrentStep(), 102);
    ASSERT_EQ(NetSender::PendingCount(), 1u);  // step 101 reported when 102 began
    AnswerAllFinishes();
    EXPECT_EQ(screen->stepOvers, (std::vector<int>{101}));
    EXPECT_TRUE(GuidePanel::IsGuiding());
}

class GuideEndTest : public GuidePanelTest, public ::testing::WithParamInterface<int> {};

TEST_P(GuideEndTest, TheGuideEndsOnceTheServerHasTheLastStep) {
    Start({Step(101, 1, 1, kClick, kScreen, "mail", GetParam())});
    Arrive({Entry(1, 101, 0)});
    Frames(3);
    ASSERT_EQ(CurrentStep(), 101);
    runner()->OnMaskClick();
    world.Step(0.25);
    ASSERT_EQ(NetSender::PendingCount(), 1u);
    EXPECT_TRUE(GuidePanel::IsGuiding());  // until the server has it
    AnswerFinish(0, guidetest::Entries({Entry(1, 101, 1)}));
    EXPECT_FALSE(GuidePanel::IsGuiding());
    EXPECT_EQ(CurrentStep(), 0);
    EXPECT_FALSE(MaskShown());
    EXPECT_FALSE(TapAreaShown());
    EXPECT_EQ(screen->stepOvers, (std::vector<int>{101}));
    EXPECT_TRUE(proxy().CheckGuideIsFinish(1));
    Frames(5);
    EXPECT_FALSE(GuidePanel::IsGuiding());  // done: not started again
}

// `next` -1, or the step's own id.
INSTANTIATE_TEST_SUITE_P(NextEnds, GuideEndTest, ::testing::Values(-1, 101));

}  // namespace
}  // namespace Norvane
