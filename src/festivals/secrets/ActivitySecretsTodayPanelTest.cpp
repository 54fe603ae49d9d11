// Today's exploration: the exploration page's texts and button by the day's counts, free and paid
// explorations and the diamond check, the clue page and its collect button, the clue task rows
// with sharing, a refused exploration, the collection closing the screen, and the developer keys.
#include "festivals/secrets/ActivitySecretsTodayPanel.h"

#include "bonds/share/SharePanel.h"
#include "engine/Developer.h"
#include "engine/Input.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "festivals/secrets/ActivitySecretTaskItem.h"
#include "festivals/secrets/SecretsTestSupport.h"
#include "protocol/SprotoType/PCollectSecrets.h"
#include "protocol/SprotoType/PGetDayTaskResult.h"
#include "protocol/SprotoType/PGetSecretsSiteData.h"
#include "protocol/SprotoType/PShareOnce.h"
#include "protocol/SprotoType/PTestCompleteSecretsTask.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

#include <atomic>

namespace Norvane {
namespace {

using namespace SprotoType;
using namespace secretstest;

// Each test pushes a server record, opens the panel and checks what is drawn and which requests
// were sent. Explored builds the record of a day whose location has been found.
class ActivitySecretsTodayPanelTest : public SecretsTest {
protected:
    ActivitySecretsTodayPanel* Today() { return Open<ActivitySecretsTodayPanel>(); }
    // Today's location 1004 in `status`, with clue tasks 101 (idx 1) and 102 (idx 2, shared).
    static Secrets Explored(int status, int task1 = 0, int task2 = 0, int shares = 2) {
        Places places = AllPlaces();
        // Entry 3 has to be location 1004, because the panel looks for the entry whose id equals
        // dayId. Each clue task below gives its id, status, share count and idx, in that order.
        places[3].second = status;
        return {.places = places, .dayId = 1004, .buyNum = 2, .day = {{101, task1, 0, 1}, {102, task2, shares, 2}}};
    }
};

TEST_F(ActivitySecretsTodayPanelTest, WithoutALocationTheDaysCountsChooseTheTextAndTheButton) {
    SetDiamonds(100);
    Push({.places = AllPlaces()});
    ActivitySecretsTodayPanel* today = Today();
    ASSERT_NE(today, nullptr);
    struct Case {
        int collected, dayNum, buyNum;
        const char* text;
        bool button, free, price;
    };
    // The first two cases pin the order of the checks: nine collected wins although a free
    // exploration is left (dayNum 1), and buyNum 0 closes the day although dayNum is 2. The last
    // two differ only in dayNum, which switches between free and paid.
    for (const Case& c : {Case{9, 1, 2, "all collected", false, false, false}, Case{0, 2, 0, "no more today", false, false, false},
                          Case{0, 1, 2, "explore free", true, true, false}, Case{0, 0, 2, "explore paid", true, false, true}}) {
        // The panel is already open and no request is waiting, so each push redraws it without
        // reopening.
        Push({.places = AllPlaces(), .dayNum = c.dayNum, .buyNum = c.buyNum, .collected = c.collected});
        EXPECT_TRUE(Shown(today->contentView1()));
        EXPECT_FALSE(Shown(today->contentView2()));
        EXPECT_EQ(TextOf(today->bubbleText()), c.text);
        EXPECT_EQ(Shown(today->getBtn()), c.button) << c.text;
        EXPECT_EQ(Shown(today->freeImg()), c.free) << c.text;
        EXPECT_EQ(Shown(today->priceText()), c.price) << c.text;
    }
}

TEST_F(ActivitySecretsTodayPanelTest, APaidExplorationNeedsThirtyDiamonds) {
    // One diamond short of kPrice, so the price is red and the tap ends in a toast with no request
    // sent.
    SetDiamonds(29);
    Push({.places = AllPlaces(), .dayNum = 0, .buyNum = 2});
    ActivitySecretsTodayPanel* today = Today();
    EXPECT_EQ(today->priceText()->color(), Engine::Color(1, 0, 0, 1));
    ASSERT_TRUE(world.Press(today->getBtn()->gameObject()));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Sent<PGetSecretsSiteData>(), 0u);
    EXPECT_EQ(LastToast(), "新元不足");

    // Exactly kPrice is enough: the colour changes back and the request goes out with status 1,
    // the paid kind.
    SetDiamonds(30);
    today->RefreshData();
    EXPECT_NE(today->priceText()->color(), Engine::Color(1, 0, 0, 1)) << "the dark price colour";
    ASSERT_TRUE(world.Press(today->getBtn()->gameObject()));
    ASSERT_TRUE(Settled());
    ASSERT_EQ(Sent<PGetSecretsSiteData>(), 1u);
    EXPECT_EQ(LastSent<PGetSecretsSiteData>()->status(), 1);
}

// Plays the awkward order in which the record arrives before the answer, and checks that the page
// changes only after the answer and the animation's wait.
TEST_F(ActivitySecretsTodayPanelTest, AnExplorationSwitchesToTheCluePageWhenTheSwitchEnds) {
    Push({.places = AllPlaces(), .dayNum = 1, .buyNum = 2});
    ActivitySecretsTodayPanel* today = Today();
    // The server pushes the explored record before it answers.
    std::atomic<std::int64_t> session{-1};
    // Returning an empty optional holds the answer back. The session number is kept so that the
    // test can reply by hand later; -1 means no request has come in yet.
    server.SetHandler(PGetSecretsSiteData::Tag, [&](const testkit::FakeGameServer::Request& r) {
        session = r.session.value_or(-1);
        return std::optional<testkit::FakeGameServer::Reply>();
    });
    ASSERT_TRUE(world.Press(today->getBtn()->gameObject()));
    // The flag drops with the tap itself, before the server has seen the request.
    EXPECT_FALSE(today->nextFresh());
    ASSERT_TRUE(PumpUntil([&] { return session >= 0; }));
    EXPECT_EQ(LastSent<PGetSecretsSiteData>()->status(), 0) << "free";
    // The record already says status 1, which would draw page two if the push were not held back.
    Push(Explored(1));
    EXPECT_TRUE(Shown(today->contentView1())) << "the push waits for the switch";
    auto rsp = std::make_shared<PGetSecretsSiteData::response>();
    rsp->set_result(0);
    server.SendReply(static_cast<std::int32_t>(session.load()), {rsp, 0, {}});
    ASSERT_TRUE(Settled());
    // The answer has been handled by now, but the 0.18 s wait has not run out, so page one is
    // still up.
    EXPECT_TRUE(Shown(today->contentView1()));
    // A step of 0.2 s passes the 0.18 s wait, after which switchPage redraws from the record
    // pushed earlier.
    world.Step(0.2f);
    EXPECT_TRUE(Shown(today->contentView2()));
    EXPECT_EQ(TextOf(today->bubbleInfoText()), "pos1004");
    EXPECT_FALSE(today->incomBtn()->interactable()) << "collect off while the clues are open";
}

TEST_F(ActivitySecretsTodayPanelTest, ARefusedExplorationLetsTheServersRecordsRedrawTheScreenAgain) {
    Push({.places = AllPlaces(), .dayNum = 1, .buyNum = 2});
    ActivitySecretsTodayPanel* today = Today();
    Refuse<PGetSecretsSiteData>();
    ASSERT_TRUE(world.Press(today->getBtn()->gameObject()));
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(today->nextFresh());
    // With buyNum 0 the text must change, so seeing the new text proves that pushes redraw the
    // screen again after the refusal.
    Push({.places = AllPlaces(), .dayNum = 0, .buyNum = 0});
    EXPECT_EQ(TextOf(today->bubbleText()), "no more today");
}

TEST_F(ActivitySecretsTodayPanelTest, ClueRowsShowProgressClaimAndTheClueOnceClaimed) {
    // Both clues are under way. The second has 2 shares of a target of 3, hence "2/3", and it
    // alone offers sharing.
    Push(Explored(1, 0, 0));
    ActivitySecretsTodayPanel* today = Today();
    ActivitySecretTaskItem* one = today->taskItem1();
    ActivitySecretTaskItem* two = today->taskItem2();
    EXPECT_EQ(TextOf(one->titleText()), "任务1");
    EXPECT_EQ(TextOf(one->progressText()), "<align=right>0/1</align>");
    EXPECT_FALSE(Shown(one->shareBtn()));
    EXPECT_EQ(TextOf(two->progressText()), "<align=left>2/3</align>");
    EXPECT_TRUE(Shown(two->shareBtn()));
    // rfind with position 0 can match only at the start, so this checks the prefix and leaves the
    // reward's own text open.
    EXPECT_EQ(TextOf(two->rewardText()).rfind("任务奖励：", 0), 0u);

    // Clue 1 becomes claimable (status 1) and trades its progress text for the claim button. Clue
    // 2 is claimed (status 2) and shows the clue of location 1004 in place of the task.
    Push(Explored(1, 1, 2));
    EXPECT_TRUE(Shown(one->taskBtn()));
    EXPECT_EQ(TextOf(one->progressText()), "");
    EXPECT_EQ(TextOf(two->titleText()), "情报2");
    EXPECT_EQ(TextOf(two->infoText()), "clue2-1004");
    EXPECT_FALSE(Shown(two->stateContent()));

    ASSERT_TRUE(world.Press(one->taskBtn()->gameObject()));
    ASSERT_TRUE(Settled());
    ASSERT_EQ(Sent<PGetDayTaskResult>(), 1u);
    EXPECT_EQ(LastSent<PGetDayTaskResult>()->id(), 101);
}

TEST_F(ActivitySecretsTodayPanelTest, AClueTaskWithoutItsRowOrDayTaskLeavesTheRowEmpty) {
    Secrets s = Explored(1);
    s.day = {{999, 0, 0, 1}};  // no row for 999, no task of idx 2
    // Row 1 does receive task 999 through idx 1 but finds no table row for it, while row 2
    // receives null because nothing has idx 2. Both must come out empty without a crash.
    Push(s);
    ActivitySecretsTodayPanel* today = Today();
    EXPECT_EQ(TextOf(today->taskItem1()->infoText()), "");
    EXPECT_EQ(TextOf(today->taskItem2()->titleText()), "");
    EXPECT_FALSE(Shown(today->taskItem2()->taskBtn()));
    EXPECT_FALSE(Shown(today->taskItem2()->shareBtn()));
}

TEST_F(ActivitySecretsTodayPanelTest, SharingOpensTheChooserOnTheThirdLayerAndASuccessReportsTheShare) {
    Push(Explored(1));
    ActivitySecretsTodayPanel* today = Today();
    ASSERT_TRUE(world.Press(today->taskItem2()->shareBtn()->gameObject()));
    world.StepFrames(2);
    SharePanel* chooser = UIMgr::GetPanel<SharePanel>();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->uiLevel(), UILevel::Level3);
    EXPECT_EQ(chooser->openData().shareId, 1008);
    EXPECT_EQ(chooser->openData().tipId, -1);
    // Extra frames give a share that was wrongly reported on opening the time to show up before
    // the count is checked.
    world.StepFrames(2);
    EXPECT_EQ(Sent<PShareOnce>(), 0u) << "opening the chooser shares nothing";
    ASSERT_TRUE(chooser->openData().successCallback);
    // Stands in for the platform's success; only this call may send the share report and show the
    // toast.
    chooser->openData().successCallback();  // what the chooser runs on the platform's success
    ASSERT_TRUE(Settled());
    ASSERT_EQ(Sent<PShareOnce>(), 1u);
    EXPECT_EQ(LastSent<PShareOnce>()->share_id(), 1008);
    EXPECT_EQ(LastToast(), "doc 327");
}

TEST_F(ActivitySecretsTodayPanelTest, CollectingGlowsWhenReadyAndClosesTheScreenAfterItsAnimation) {
    Push(Explored(2, 2, 2));
    ActivitySecretsTodayPanel* today = Today();
    EXPECT_TRUE(today->incomBtn()->interactable());
    // Status 3 is neither 1 nor 2, so RefreshData leaves the button alone and it stays on from the
    // push before.
    Push(Explored(3, 2, 2));
    EXPECT_TRUE(today->incomBtn()->interactable()) << "status 3 keeps the button as it was";

    Push(Explored(2, 2, 2));
    ASSERT_TRUE(world.Press(today->incomBtn()->gameObject()));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Sent<PCollectSecrets>(), 1u);
    // At 0.2 s the 0.4 s wait is still running and the panel must be open; the next step brings it
    // to 0.5 s and the panel must be gone.
    world.Step(0.2f);
    EXPECT_NE(UIMgr::GetPanel<ActivitySecretsTodayPanel>(), nullptr);
    world.Step(0.3f);
    EXPECT_EQ(UIMgr::GetPanel<ActivitySecretsTodayPanel>(), nullptr);
}

TEST_F(ActivitySecretsTodayPanelTest, TheDigitKeyOfAClueCompletesItOnlyWhileUnderWayInDeveloperBuilds) {
    // Clue 1 is claimable and clue 2 is under way, so only the digit 2 has something to complete.
    Push(Explored(1, 1, 0));
    Today();
    // Digits typed into a text box are typing, not shortcuts.
    auto* box = Engine::GameObject::Create("box")->AddComponent<Engine::InputField>();
    box->ActivateInputField();
    // The text holds both digits, so a 2 that leaked through as a shortcut would complete clue 2
    // and fail the count below.
    Engine::Input::TypeText("21");
    world.StepFrames(3, 0.0);
    EXPECT_EQ(box->text(), "21");
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Sent<PTestCompleteSecretsTask>(), 0u);
    // The box has to give up the focus first, or the key presses that follow would count as typing
    // too.
    box->DeactivateInputField();
    Engine::Input::PressKey(Engine::KeyCode::Alpha1);  // clue 1 is claimable: nothing
    world.StepFrames(3, 0.0);
    Engine::Input::PressKey(Engine::KeyCode::Alpha2);
    world.StepFrames(3, 0.0);
    ASSERT_TRUE(Settled());
    if constexpr (!Engine::kDeveloperBuild) {
        EXPECT_EQ(Sent<PTestCompleteSecretsTask>(), 0u) << "a player build has no shortcut";
        return;
    }
    // Two keys were pressed but one request went out, for id 102, which shows that the 1 pressed
    // for the claimable clue sent nothing.
    ASSERT_EQ(Sent<PTestCompleteSecretsTask>(), 1u);
    EXPECT_EQ(LastSent<PTestCompleteSecretsTask>()->id(), 102);
    EXPECT_EQ(LastToast(), "完成秘闻任务id : 102");
}

}  // namespace
}  // namespace Norvane
