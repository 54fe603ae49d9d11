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

TEST_F(GuidePanelTest, OfTwoPendingGroupsTheEarlierStartsAndTheOtherAfterIt) {
    Start({Step(101, 1, 1, kClick, kScreen, "mail", -1), Step(201, 2, 1, kClick, kScreen, "list", -1)});
    Arrive({Entry(1, 999, 0), Entry(2, 201, 0), Entry(1, 101, 0)});  // no row for 999: skipped
    Frames(3);
    EXPECT_EQ(CurrentStep(), 201);
    runner()->OnMaskClick();
    world.Step(0.25);
    AnswerFinish(0, guidetest::Entries({Entry(2, 201, 1)}));
    // The start check runs at once when a guide ends: the other group follows in the same frame.
    EXPECT_EQ(CurrentStep(), 101);
    EXPECT_TRUE(GuidePanel::IsGuiding());
}

TEST_F(GuidePanelTest, ASwipeOfTwoHundredPixelsActsAndOneOf199DoesNot) {
    Start({Step(101, 1, 2, kSwipeLeft, kScreen, "mail", 102), Step(102, 1, 1, kClick, kScreen, "list", -1)});
    Arrive({Entry(1, 101, 0)});
    Frames(3);
    ASSERT_EQ(CurrentStep(), 101);
    GuidePanel* r = runner();
    r->OnSwipeRight(300);  // not the step's direction
    r->OnSwipeLeft(199);
    EXPECT_EQ(screen->actions, 0);
    r->OnSwipeLeft(200);
    EXPECT_EQ(screen->actions, 1);
    EXPECT_EQ(screen->lastTarget, Engine::FindChild(screen->gameObject(), "mail"));
    // The default action leaves a swipe to the screen: no continuation, input stays blocked.
    EXPECT_TRUE(r->IsBlockEvents);
    r->OnSwipeLeft(400);
    EXPECT_EQ(screen->actions, 1);
    EXPECT_EQ(CurrentStep(), 101);
}

TEST_F(GuidePanelTest, ARealSwipeOnTheTapAreaReachesTheStep) {
    Start({Step(101, 1, 2, kSwipeLeft, kScreen, "list", -1)});
    Arrive({Entry(1, 101, 0)});
    Frames(3);
    ASSERT_EQ(CurrentStep(), 101);
    const Engine::Vector2 from = TapPoint();
    world.Drag(from, {from.x - 120, from.y}, 6);  // too short for the guide
    EXPECT_EQ(screen->actions, 0);
    world.Drag({from.x + 110, from.y}, {from.x - 110, from.y}, 8);
    EXPECT_EQ(screen->actions, 1);
}

TEST_F(GuidePanelTest, ASimulatedClickActsOnceWhateverTheGesture) {
    Start({Step(101, 1, 2, kSwipeLeft, kScreen, "mail", -1)});
    Arrive({Entry(1, 101, 0)});
    Frames(3);
    ASSERT_EQ(CurrentStep(), 101);
    QEventSystem::SendEvent(GameSystemEvents::SimulationClick);
    QEventSystem::SendEvent(GameSystemEvents::SimulationClick);
    EXPECT_EQ(screen->actions, 1);
    EXPECT_FALSE(runner()->isNeedClick);
}

TEST_F(GuidePanelTest, AScreenThatAnswersFalseTakesTheGestureAgainAndItsContinuationGoesOn) {
    Start({Step(101, 1, 2, kClick, kScreen, "mail", 102), Step(102, 1, 1, kClick, kScreen, "list", -1)});
    screen->passToDefault = false;
    screen->actionResult = false;
    Arrive({Entry(1, 101, 0)});
    Frames(3);
    GuidePanel* r = runner();
    r->OnMaskClick();
    EXPECT_EQ(screen->actions, 1);
    EXPECT_FALSE(r->IsBlockEvents);  // the screen let further gestures through
    r->OnMaskClick();
    EXPECT_EQ(screen->actions, 2);
    EXPECT_EQ(CurrentStep(), 101);
    ASSERT_TRUE(screen->heldContinuation);
    auto done = screen->heldContinuation;
    done();
    done();  // a second call does not skip a step
    Frames(3);
    EXPECT_EQ(CurrentStep(), 102);
    EXPECT_TRUE(GuidePanel::IsGuiding());
}

TEST_F(GuidePanelTest, TheDefaultActionPressesTheTargetForTheStep) {
    Start({Step(101, 1, 2, kClick, kScreen, "mail", -1)});
    Arrive({Entry(1, 101, 0)});
    Frames(3);
    // The tap area lies over the target.
    auto* tap = dynamic_cast<Engine::RectTransform*>(runner()->maskBtn->transform());
    auto* mail = dynamic_cast<Engine::RectTransform*>(Engine::FindChild(screen->gameObject(), "mail")->transform());
    EXPECT_EQ(tap->rect().size(), mail->rect().size());
    EXPECT_EQ(tap->position(), mail->position());
    world.Tap(TapPoint());
    world.RunInput();
    EXPECT_EQ(screen->mailClicks, 1);  // through the guide, not through the screen's own hit
    ASSERT_EQ(NetSender::PendingCount(), 1u);  // the continuation went on to the end
}

TEST_F(GuidePanelTest, ATargetOfAStepWithADelayIsLookedForAboutOnceASecond) {
    Start({Step(101, 1, 1, kClick, kScreen, "later", -1, R"(,"delay":1)")});
    Arrive({Entry(1, 101, 0)});
    world.Step(3.05);
    EXPECT_EQ(LogCount("GuideScreen --- later"), 3);
    EXPECT_TRUE(GuidePanel::IsGuiding());
    EXPECT_TRUE(MaskShown());  // input blocked while searching, nothing darkened
    EXPECT_EQ(runner()->rectMask->Target.Get(), runner()->fullScreen.Get());
    screen->Add("later", {0, 0}, {50, 50});
    world.Step(1.1);
    EXPECT_EQ(runner()->orginTarget.Get(), Engine::FindChild(screen->gameObject(), "later"));
}

TEST_F(GuidePanelTest, ATargetFoundThroughTheScreensListRow) {
    Start({Step(101, 1, 1, kClick, kScreen, "get", -1, R"(,"actionUIData":"7")"),
           Step(102, 1, 1, kClick, kScreen, "", -1, R"(,"actionUIData":"7")")});
    Arrive({Entry(1, 101, 0)});
    Frames(3);
    EXPECT_EQ(runner()->orginTarget.Get(), Engine::FindChild(screen->gameObject(), "list/row7/get"));
    runner()->BeginStart(102);
    Frames(2);
    EXPECT_EQ(runner()->orginTarget.Get(), Engine::FindChild(screen->gameObject(), "list/row7"));
}

TEST_F(GuidePanelTest, AShrinkingSpotlightClosesTwiceAndGoesOnByItself) {
    Start({Step(101, 1, 5, kClick, kScreen, "mail", 102), Step(102, 1, 1, kClick, kScreen, "list", -1)});
    Arrive({Entry(1, 101, 0)});
    Frames(3);
    GuidePanel* r = runner();
    EXPECT_TRUE(r->rectMask->ShowAnim);
    EXPECT_FLOAT_EQ(r->rectMask->color().a, 0.8f);
    EXPECT_FALSE(r->IsBlockEvents);  // gestures come through and do nothing
    r->OnMaskClick();
    EXPECT_EQ(LogCount("第一次收缩"), 1);
    world.Step(1.0);
    EXPECT_EQ(LogCount("第二次收缩"), 1);
    EXPECT_EQ(CurrentStep(), 101);
    world.Step(1.0);
    EXPECT_EQ(LogCount("关闭"), 1);
    EXPECT_FLOAT_EQ(r->rectMask->color().a, 0.0f);
    EXPECT_EQ(CurrentStep(), 102);
}

TEST_F(GuidePanelTest, EachTypePlacesTheTapAreaAndTheFrameAndLoadsTheDecoration) {
    guidetest::WriteContent(world, "Prefabs/GuideAdapt/ring.json",
                            R"({"name": "ring", "components": [{"type": "RectTransform", "sizeDelta": [10, 10]}]})");
    const std::string ring = R"(,"res":"ring")";
    Start({Step(101, 1, 6, kClick, kScreen, "mail", 102, ring), Step(102, 1, 10, kClick, kScreen, "mail", 103, ring),
           Step(103, 1, 11, kClick, kScreen, "mail", -1, ring)});
    Arrive({Entry(1, 101, 0)});
    Frames(3);
    GuidePanel* r = runner();
    auto* mail = dynamic_cast<Engine::RectTransform*>(Engine::FindChild(screen->gameObject(), "mail")->transform());
    auto* tap = dynamic_cast<Engine::RectTransform*>(r->maskBtn->transform());
    auto decoration = [&] { return Engine::FindChild(r->cloneTarget->gameObject(), "res"); };
    // 6: the whole screen takes the gesture, the frame is the target's, with the decoration.
    EXPECT_EQ(tap->anchorMax(), (Engine::Vector2{1, 1}));
    EXPECT_EQ(r->cloneTarget->position(), mail->position());
    ASSERT_NE(decoration(), nullptr);
    EXPECT_FALSE(r->targetEdge->activeSelf());
    // 10 and 11: the tap area over the target as the screen's camera shows it.
    for (int id : {102, 103}) {
        r->BeginStart(id);
        Frames(3);
        ASSERT_EQ(CurrentStep(), id);
        EXPECT_EQ(tap->sizeDelta(), mail->sizeDelta()) << id;
        EXPECT_NEAR(tap->position().x, mail->position().x, 0.01) << id;
        EXPECT_NEAR(tap->position().y, mail->position().y, 0.01) << id;
        EXPECT_EQ(r->cloneTarget->position(), tap->position()) << id;
        ASSERT_NE(decoration(), nullptr) << id;
        EXPECT_EQ(decoration()->transform()->localScale(), (Engine::Vector3{1, 1, 1})) << id;
    }
    // 11 goes on by itself after the pause; the screen is not involved.
    r->OnMaskClick();
    world.Step(0.25);
    EXPECT_EQ(screen->actions, 0);
    EXPECT_EQ(NetSender::PendingCount(), 3u);  // 101 and 102 reported on the way, 103 at the end
}

// A guide that cannot go on ends: IsGuiding cleared, mask and tap area hidden, and a later group
// can start, while the failed group is not started again.
struct EndCase {
    const char* name;
    std::string firstStep;
    bool refuseReport;
    const char* line;
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class GuideFailureTest : public GuidePanelTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(GuideFailureTest, TheGuideEndsCleanlyAndALaterGroupCanStart) {
    const EndCase& c = GetParam();
    Start({c.firstStep, Step(102, 1, 1, kClick, kScreen, "mail", -1), Step(201, 2, 1, kClick, kScreen, "list", -1)});
    Arrive({Entry(1, 101, 0)});
    Frames(3);
    ASSERT_TRUE(GuidePanel::IsGuiding() || LogCount(c.line) == 1) << c.name;
    if (CurrentStep() == 101) {  // a click step: the failure comes when it goes on
        runner()->OnMaskClick();
        world.Step(0.25);
    }
    if (c.refuseReport) {
        ASSERT_EQ(NetSender::PendingCount(), 1u);
        AnswerFinish(7);
    }
    EXPECT_FALSE(GuidePanel::IsGuiding()) << c.name;
    EXPECT_FALSE(MaskShown());
    EXPECT_FALSE(TapAreaShown());
    EXPECT_EQ(LogCount(c.line), 1) << c.name;
    AnswerAllFinishes();
    Frames(2);
    EXPECT_FALSE(GuidePanel::IsGuiding()) << c.name;  // not started again
    Arrive({Entry(2, 201, 0)});
    Frames(2);
    EXPECT_EQ(CurrentStep(), 201) << c.name;  // a later group runs
}

INSTANTIATE_TEST_SUITE_P(
    Ends, GuideFailureTest,
    ::testing::Values(EndCase{"a step without a row", Step(101, 1, 1, kClick, kScreen, "mail", 999), false,
                              "Can not find action Id999 in GuideActionModel"},
                      EndCase{"a refused report", Step(101, 1, 1, kClick, kScreen, "mail", 102), true,
                              "Error OnReceiveFinishGuide"},
                      EndCase{"a dialogue step without a dialogue id",
                              Step(101, 1, 3, kClick, kScreen, "", 102, R"(,"subtype":1,"actionData":"abc")"), false,
                              "names no dialogue"},
                      EndCase{"a caption step without a text id",
                              Step(101, 1, 4, kClick, kScreen, "", 102, R"(,"actionData":"")"), false, "names no text"},
                      EndCase{"a dialogue step of an unknown kind",
                              Step(101, 1, 3, kClick, kScreen, "", 102, R"(,"subtype":9,"actionData":"5")"), false,
                              "unknown kind"}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return "Case" + std::to_string(info.index); });

}  // namespace
}  // namespace Norvane
