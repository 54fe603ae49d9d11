// The runner's talk box, its tip bubble, and the dialogue and caption steps.
#include "guide/GuidePorts.h"
#include "guide/GuideTestSupport.h"

#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "tables/GuideActionType.h"

namespace Norvane {
namespace {

using guidetest::Entry;
using guidetest::Step;

constexpr int kClick = static_cast<int>(GuideActionType::OnClick);
const std::string kScreen = "GuideScreen";

class GuideTalkTest : public guidetest::GuideTest {
protected:
    // Runs frames from the step's start; the real time since the typing began at which the text
    // first showed all of it, and at which the typing ended.
    std::pair<double, double> TypeOut(const std::string& desc) {
        // The text is pasted into the step's JSON as it is, so it must not contain quotes or
        // backslashes.
        Start({Step(101, 1, 1, kClick, kScreen, "mail", -1, ",\"arrow\":0,\"desc\":\"" + desc + "\"")});
        Arrive({Entry(1, 101, 0)});
        while (!runner() || !runner()->TalkRunning()) Frames(1);
        const double began = Engine::Time::realtimeSinceStartup();
        Engine::Text* label = runner()->talkContent.Get();
        double whole = -1;
        // The cap of 600 frames, ten seconds at 1/60 s, ends the loop if the typing hangs. If the
        // whole text never shows, the first result stays -1 and a lower bound on it fails.
        for (int frame = 0; frame < 600 && runner()->TalkRunning(); ++frame) {
            Frames(1);
            if (whole < 0 && label->visibleText() == desc) whole = Engine::Time::realtimeSinceStartup() - began;
        }
        return {whole, Engine::Time::realtimeSinceStartup() - began};
    }
};

TEST_F(GuideTalkTest, TenCharactersShowTheLastAfterAtLeastTheirIntervalsAndTheTypingEndsTwoStepsLater) {
    const auto [whole, ended] = TypeOut("一二三四五六七八九十");
    // Ten characters at one reveal per 0.05 s take about 0.5 s, so the upper bound is 0.52. The
    // 1e-9 allows for rounding when the times are subtracted.
    EXPECT_GE(whole, 10 * GuidePanel::kTypingInterval - 1e-9);
    EXPECT_LT(whole, 10 * 0.05 + 0.02);  // one reveal every third frame of 1/60 s
    // Two more reveals: the interval twice, rounded up to frames.
    EXPECT_NEAR(ended - whole, 2 * 0.05, 0.02);
    EXPECT_EQ(runner()->talkContent->visibleText(), "一二三四五六七八九十");
}

TEST_F(GuideTalkTest, AnEmptyTextEndsAfterTwoRevealSteps) {
    // With no character to reveal, the two closing steps remain: about 0.1 s, accepted from 0.08
    // to 0.12.
    const auto [whole, ended] = TypeOut("");
    EXPECT_NEAR(ended, 2 * 0.05, 0.02);
    EXPECT_EQ(runner()->talkContent->visibleText(), "");
}

TEST_F(GuideTalkTest, TheArrowPlacesTheTalkBoxAtTheLowerOrUpperCentreOrHidesIt) {
    Start({Step(101, 1, 1, kClick, kScreen, "mail", 102, R"(,"arrow":0)"),
           Step(102, 1, 1, kClick, kScreen, "mail", 103, R"(,"arrow":1)"),
           Step(103, 1, 1, kClick, kScreen, "mail", -1, R"(,"arrow":-1,"desc":"也打字")")});
    Arrive({Entry(1, 101, 0)});
    // Step 103 hides the box without moving it, so its expected anchor is still the upper centre
    // that step 102 set.
    struct Case {
        int step;
        bool shown;
        Engine::Vector2 anchor;
    } cases[] = {{101, true, {0.5f, 0}}, {102, true, {0.5f, 1}}, {103, false, {0.5f, 1}}};
    for (const Case& c : cases) {
        if (c.step != 101) runner()->BeginStart(c.step);
        Frames(3);
        ASSERT_EQ(CurrentStep(), c.step);
        Engine::RectTransform* box = runner()->talkRoot.Get();
        EXPECT_EQ(box->gameObject()->activeSelf(), c.shown) << c.step;
        // Equal anchors and pivot with a zero position put the box flush against that edge of its
        // parent, whatever its size.
        EXPECT_EQ(box->anchorMin(), c.anchor) << c.step;
        EXPECT_EQ(box->anchorMax(), c.anchor) << c.step;
        EXPECT_EQ(box->pivot(), c.anchor) << c.step;
        EXPECT_EQ(box->anchoredPosition(), (Engine::Vector2{0, 0})) << c.step;
    }
    EXPECT_TRUE(runner()->TalkRunning());  // typed while hidden too
}

TEST_F(GuideTalkTest, TheTipBubblePlacementsPutBubbleAndArrowAroundTheAnchor) {
    Start({});
    // The entry is already done, so it serves just to bring the runner up.
    Arrive({Entry(1, 101, 1)});
    GuidePanel* r = runner();
    auto* bubble = dynamic_cast<Engine::RectTransform*>(r->tipsBtn->transform());
    bubble->SetSizeDelta({200, 80});
    // Offsets follow the bubble's size plus 30 on each axis that is off centre: for the upper left
    // x = -(200 + 30) = -230 and y = 80 + 30 = 110, while a centred axis gives 0. The arrow's
    // anchor mirrors the bubble's, 1 minus each coordinate, so (0, 1) becomes (1, 0).
    struct Case {
        void (GuidePanel::*place)();
        Engine::Vector2 anchor, position, arrowAnchor;
        float angle;
    } cases[] = {
        {&GuidePanel::AnchorUpperLeft, {0, 1}, {-230, 110}, {1, 0}, -135},
        {&GuidePanel::AnchorUpperCenter, {0.5f, 1}, {0, 110}, {0.5f, 0}, -180},
        {&GuidePanel::AnchorMiddleRight, {1, 0.5f}, {230, 0}, {0, 0.5f}, -270},
        {&GuidePanel::AnchorLowerLeft, {0, 0}, {-230, -110}, {1, 1}, -45},
    };
    for (const Case& c : cases) {
        (r->*c.place)();
        EXPECT_EQ(bubble->anchorMin(), c.anchor);
        EXPECT_EQ(bubble->pivot(), c.anchor);
        EXPECT_EQ(bubble->anchoredPosition(), c.position);
        EXPECT_EQ(r->arrow->anchorMin(), c.arrowAnchor);
        // Euler angles read back between 0 and 360, so the negative angles are shifted: -135
        // becomes 225 and -270 becomes 90.
        EXPECT_NEAR(r->arrow->localEulerAngles().z, std::fmod(c.angle + 360, 360), 0.01);
    }
    r->AnchorCenter();
    EXPECT_EQ(bubble->anchoredPosition(), (Engine::Vector2{0, 0}));
}

class GuideDialogueTest : public guidetest::GuideTest {
protected:
    void SetUp() override {
        GuideTest::SetUp();
        Ports::StandEntry<GuideOpenStandingPicDialog>([this](const GuideOpenStandingPicDialog& a) {
            opened.push_back("dialogue " + std::to_string(a.spdId));
            dialogueEnded = a.ended;
        });
        Ports::StandEntry<GuideOpenSayWords>([this](const GuideOpenSayWords& a) {
            opened.push_back("caption " + a.text);
            captionDone = a.done;
        });
        Ports::StandEntry<GuideRoomBack>([this](const GuideRoomBack&) { opened.push_back("room back"); });
    }
    std::vector<std::string> opened;
    std::function<void(int)> dialogueEnded;
    std::function<void()> captionDone;
};

TEST_F(GuideDialogueTest, ADialogueEndingInMinusTwoLeavesTheRoomBeforeTheNextStep) {
    for (int ending : {-2, 0}) {
        SCOPED_TRACE(ending);
        opened.clear();
        Start({Step(101, 1, 3, kClick, kScreen, "", 102, R"(,"subtype":1,"actionData":"4002","delay":0.5)"),
               Step(102, 1, 1, kClick, kScreen, "mail", -1)});
        Arrive({Entry(1, 101, 0)});
        // Three frames are about 0.05 s, well inside the 0.5 s delay, so nothing may have opened
        // yet.
        Frames(3);
        EXPECT_TRUE(GuidePanel::IsGuiding());
        EXPECT_TRUE(opened.empty());  // the delay first
        world.Step(0.5);
        ASSERT_EQ(opened, (std::vector<std::string>{"dialogue 4002"}));
        EXPECT_FALSE(MaskShown());  // the dialogue has the input
        // Checked right after the callback, with no frame run in between, so leaving the room
        // happens within the call and before step 102 starts.
        dialogueEnded(ending);
        if (ending == -2) EXPECT_EQ(opened.back(), "room back");
        else EXPECT_EQ(opened.size(), 1u);
        Frames(3);
        EXPECT_EQ(CurrentStep(), 102);
        AnswerAllFinishes();
        // The next round starts over.
        UIMgr::ClosePanel<GuidePanel>();
        UIMgr::ClosePanel<guidetest::GuideScreen>();
        ProxyManager::Instance()->UnInit();
        Frames(2);
    }
}

TEST_F(GuideDialogueTest, ACaptionOnARefusingScreenOpensNothingUntilItAgrees) {
    guidetest::WriteTable(world, "DocTable", R"({"id":901,"content":"记得常来看看"})");
    Start({Step(100, 1, 1, kClick, kScreen, "mail", 101), Step(101, 1, 4, kClick, kScreen, "", 102, R"(,"actionData":"901")"),
           Step(102, 1, 4, kClick, kScreen, "", -1, R"(,"actionData":"902")")});
    Arrive({Entry(1, 100, 0)});
    Frames(3);
    // Consent is withdrawn while step 100 is still current, so step 101 meets a refusing screen
    // from its start.
    screen->consent = false;
    runner()->OnMaskClick();
    world.Step(0.25);
    ASSERT_EQ(CurrentStep(), 101);
    Frames(10);
    EXPECT_TRUE(opened.empty());
    screen->consent = true;
    Frames(1);
    ASSERT_EQ(opened, (std::vector<std::string>{"caption 记得常来看看"}));
    EXPECT_FALSE(MaskShown());  // a caption shows no mask
    captionDone();
    Frames(1);
    // DocTable has no row 902, so the caption falls back to an error text; the step is still shown
    // rather than skipped.
    EXPECT_EQ(opened.back(), "caption Error doc id 902");
}

TEST_F(GuideDialogueTest, WithoutTheDialogueScreensAStepLogsAndGoesOn) {
    // Stand-ins that answer nothing: the entries are not provided.
    Ports::StandEntry<GuideOpenStandingPicDialog>(nullptr);
    Ports::StandEntry<GuideOpenSayWords>(nullptr);
    Start({Step(101, 1, 3, kClick, kScreen, "", 102, R"(,"subtype":1,"actionData":"4002")"),
           Step(102, 1, 4, kClick, kScreen, "", 103, R"(,"actionData":"901")"),
           Step(103, 1, 1, kClick, kScreen, "mail", -1)});
    Arrive({Entry(1, 101, 0)});
    // Each missing port is passed over and its step's next id is taken, so 101 and 102 are both
    // behind within three frames.
    Frames(3);
    EXPECT_EQ(CurrentStep(), 103);
    EXPECT_EQ(LogCount("GuideOpenStandingPicDialog is not provided: the step 101 goes on with 102"), 1);
    EXPECT_EQ(LogCount("GuideOpenSayWords is not provided: the step 102 goes on with 103"), 1);
    EXPECT_TRUE(GuidePanel::IsGuiding());
}

}  // namespace
}  // namespace Norvane
