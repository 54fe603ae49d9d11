// The lottery screen over the scene "Pumping card": the view of each state at opening and on the
// server's pushes, the closed face, the rate-up window, the tag choice and the start with its
// special event, the refresh allowance and the enhancer purchase.
#include "cards/lottery/LotteryTestSupport.h"

#include "cards/lottery/LotteryAnimatorCtrl.h"
#include "cards/lottery/LotteryChooseSlot.h"
#include "cards/lottery/LotteryMsgBox.h"
#include "cards/lottery/LotteryTagSlot.h"
#include "cards/lottery/LotteryTimeSetting.h"

#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/media/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/TableGroup.h"
#include "engine/ui/Text.h"
#include "net/NetSender.h"
#include "protocol/SprotoType/PBuyCardLotteryItem.h"
#include "cards/lottery/LotteryRecordMsgInfo.h"
#include "protocol/SprotoType/PEnterCardLottery.h"
#include "protocol/SprotoType/PGetCardLotteryHistory.h"
#include "protocol/SprotoType/PStartCardLottery.h"
#include "ui/dialogs/PopWndManager.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace lotterytest;
using namespace SprotoType;

// The fixture adds two readers. Eye gives the last state recorded for the controller's eye
// animator, so the tests can tell which animation the panel asked for. TextOf turns a missing
// label into an empty string, so a lost part fails as a text mismatch instead of ending the run on
// a null pointer.
class LotteryPanelTest : public LotteryTest {
protected:
    std::string Eye() const { return LotteryAnimatorCtrl::Instance()->LastState(LotteryAnimatorCtrl::Instance()->eyeAnim); }
    static std::string TextOf(Engine::Text* t) { return t ? t->text() : std::string(); }
};

// Each case opens a fresh record, so the views are judged as built at opening, without a push
// before them. State 1 is the one that shows two roots together, because the start button sits
// under the extracting root while the tags sit under the choosing root.
TEST_F(LotteryPanelTest, EachStateOpensItsViewAndASwitchedOffLotteryOnlyItsClosedFace) {
    struct Case { int state; bool idle, choose, extracting; };
    for (const Case& c : {Case{0, true, false, false}, Case{1, false, true, true}, Case{2, false, false, true},
                          Case{3, false, false, true}}) {
        SCOPED_TRACE(c.state);
        LotteryPanel* panel = Open(MakeRecord(c.state));
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(Shown(panel->IdleStateRoot), c.idle);
        EXPECT_EQ(Shown(panel->ChooseStateRoot), c.choose);
        EXPECT_EQ(Shown(panel->ExtractingStateRoot), c.extracting);
        EXPECT_FALSE(Shown(panel->CloseStateRoot));
        EXPECT_EQ(Shown(panel->ExtractFinishBtn), c.state == 3) << "collect only once finished";
        EXPECT_EQ(Shown(panel->SpeedUpBtn), c.state == 2);
    }
    // The player's own state of -1 outranks the record: the record below says 2, which would
    // otherwise give the digging view. It is set after the loop because it would close the cases
    // above too.
    player->playerInfo->set_card_lottery_state(-1);
    LotteryPanel* closed = Open(MakeRecord(2));
    EXPECT_TRUE(Shown(closed->CloseStateRoot));
    EXPECT_FALSE(Shown(closed->closeTipsBox));
    ASSERT_TRUE(Tap(closed->closeTipBtn));
    EXPECT_TRUE(Shown(closed->closeTipsBox));
}

// Being shown is not enough for a tap: something drawn over a control would take it. HitAt asks
// what is met at the control's centre, so an overlay or a mask left up fails here although the
// visibility checks pass. Paths are relative to the panel's object.
TEST_F(LotteryPanelTest, InTheShippedSceneEachStatesButtonsTakeTapsAtTheirCentres) {
    // Idle, then choosing: what a finger meets at each shown control's centre is that control.
    struct Case {
        int state;
        std::vector<std::string> controls;
    };
    const Case cases[] = {
        {0, {"IdleStateRoot/StartFreeExtractBtn", "IdleStateRoot/RecordBtn", "backBtn", "HelpBtn"}},
        {1, {"ChooseStateRoot/tagSlot0/button", "ChooseStateRoot/tagSlot5/button", "ChooseStateRoot/RefreshTagBtn",
             "TagSlotRoot/TagSlot1/Slot1Btn", "TagSlotRoot/TagSlot3/Slot3Btn", "ExtractingStateRoot/StartBtn"}},
        {2, {"ExtractingStateRoot/SpeedUpBtn"}},
        {3, {"ExtractingStateRoot/ExtractFinishBtn"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        LotteryPanel* panel = Open(MakeRecord(c.state));
        ASSERT_NE(panel, nullptr);
        world.Step(2);  // the view's entrance ends
        for (const std::string& path : c.controls) {
            SCOPED_TRACE(path);
            Engine::GameObject* control = Engine::FindChild(panel->gameObject(), path);
            ASSERT_TRUE(Shown(control));
            EXPECT_EQ(world.HitAt(control), control);
        }
    }
    // A real tap on a tag fills the first free slot.
    LotteryPanel* panel = Open(MakeRecord(1));
    // The entrance has to end before the click, as in the loop above, since this click goes
    // through the hit test.
    world.Step(2);
    ASSERT_TRUE(world.Click(panel->tagSlots[4]->button->gameObject()));
    // The slots hold positions in the offered list, not tag ids, and -1 marks a free slot. One tap
    // on position 4 therefore gives 4, -1, -1.
    EXPECT_EQ(panel->chooseTagSlotsData, (std::vector<int>{4, -1, -1}));
}

// One panel is carried through all the pushes, and each step starts from what the one before left.
// The order of the blocks is part of the test, so a new step in the middle changes the start of
// those after it.
TEST_F(LotteryPanelTest, ThePushesMoveTheViewFromStateToState) {
    LotteryPanel* panel = Open(MakeRecord(0));
    ASSERT_NE(panel, nullptr);
    // 0 → 1: the intro, its offered tags fading in after the masks.
    ASSERT_TRUE(Push(MakeRecord(1, 2)));
    EXPECT_EQ(Eye(), "YQ_Get into_01");
    EXPECT_TRUE(Shown(panel->topmask));
    // Read straight after the push: the offered tags are still transparent and the top mask is up.
    // Eight seconds later the intro is over, the mask is gone and the last tag is opaque.
    EXPECT_FLOAT_EQ(panel->tagSlots[0]->group()->alpha(), 0);
    world.Step(8);
    EXPECT_FALSE(Shown(panel->topmask));
    EXPECT_FLOAT_EQ(panel->tagSlots[5]->group()->alpha(), 1);
    EXPECT_EQ(Eye(), "YQ_Standby_01");
    EXPECT_EQ(panel->tagSlots[0]->typename_->text(), "雨夜");
    // 1 → 1: only the refreshes left.
    panel->tagSlots[0]->Selected(11);
    // The selection just put on tag 0 serves as a tracer: finding it still shown after the push
    // tells that the tags were not reset when the count of refreshes changed.
    ASSERT_TRUE(Push(MakeRecord(1, 1)));
    EXPECT_EQ(TextOf(panel->RefreshDesc), "剩余次数:1");
    EXPECT_TRUE(Shown(panel->tagSlots[0]->active)) << "nothing else is rebuilt";
    // 1 → 2: leaving the selection, the digging view 1.5 s later.
    auto digging = MakeRecord(2, 1);
    // The record's select1 names tag 12 while tag 11 was marked locally, so slot 0 showing 12
    // below proves that the slots follow the server's record. The cd field is given as a point in
    // time, two hours after the start, not as a length.
    digging->set_select1(12);
    digging->set_lottery_start_dt(kNow);
    digging->set_lottery_cd(kNow + 7200);
    ASSERT_TRUE(Push(digging));
    EXPECT_EQ(Eye(), "YQ_CK_01");
    EXPECT_TRUE(Shown(panel->topmask));
    EXPECT_EQ(panel->chooseTagSlots[0]->TagId(), 12);
    // The two steps bracket the 1.5 s delay: at 1.4 s the leaving animation is still the last one,
    // at 1.6 s the digging view has taken over and the mask is down.
    world.Step(1.4);
    EXPECT_EQ(Eye(), "YQ_CK_01");
    world.Step(0.2);
    EXPECT_EQ(LotteryAnimatorCtrl::Instance()->LastState(LotteryAnimatorCtrl::Instance()->JXBAnim), "JXB_Pumping card");
    EXPECT_FALSE(Shown(panel->topmask));
    // 2 → 3: the finished view with the collect button.
    ASSERT_TRUE(Push(MakeRecord(3, 1)));
    EXPECT_TRUE(Shown(panel->ExtractFinishBtn));
    EXPECT_FALSE(Shown(panel->time_setting));
    // 3 → 0: nothing by itself.
    ASSERT_TRUE(Push(MakeRecord(0, 1)));
    EXPECT_FALSE(Shown(panel->IdleStateRoot));
    EXPECT_TRUE(Shown(panel->ExtractFinishBtn));
}

// Both ends of the window are inclusive: 1000 and 2000 show the tabs, 999 and 2001 do not. A
// comparison made strict at either end fails one of the middle cases.
TEST_F(LotteryPanelTest, TheRateUpTabsShowFromTheFirstToTheLastSecondOfTheirWindow) {
    // Constants 1203 = 1000 and 1204 = 2000.
    struct Case { std::int64_t now; bool shown; };
    for (const Case& c : {Case{999, false}, Case{1000, true}, Case{2000, true}, Case{2001, false}}) {
        SCOPED_TRACE(c.now);
        // The clock is set before the panel opens, paired with the current real time so that it
        // reads the case's second at this moment.
        TimeManager::SetServerTime(c.now, Engine::Time::realtimeSinceStartup());
        LotteryPanel* panel = Open(MakeRecord(0));
        // The flag is cleared and the idle view set once more, so the checks measure this call and
        // not what the opening left behind.
        panel->is_up = 0;
        panel->SetIdleState(false);
        EXPECT_EQ(Shown(panel->tableGroup), c.shown);
        EXPECT_EQ(panel->is_up, c.shown ? 1 : 0);
        // The tip under the start button makes way for the tabs: with them it sits 43.4 units
        // lower, at -191.2 instead of -147.8.
        EXPECT_EQ(panel->StartTips->gameObject()->GetComponent<Engine::RectTransform>()->anchoredPosition().y,
                  c.shown ? -191.2f : -147.8f);
    }
}

TEST_F(LotteryPanelTest, TheFreeDigCountsDownAndThenOffersTheFreeButton) {
    auto record = MakeRecord(0);
    // Three seconds are left at opening. One second of stepping shows 2, and the further 2.1 s
    // bring the total to 3.1 s, just past the free time, where the paid button gives way to the
    // free one.
    record->set_next_free_dt(kNow + 3);
    LotteryPanel* panel = Open(record);
    EXPECT_TRUE(Shown(panel->StartExtractBtn));
    EXPECT_FALSE(Shown(panel->StartFreeExtractBtn));
    EXPECT_EQ(TextOf(panel->StartTips), "下次免费挖掘时间 00:00:03");
    world.Step(1);
    EXPECT_EQ(TextOf(panel->StartTips), "下次免费挖掘时间 00:00:02");
    world.Step(2.1);
    EXPECT_TRUE(Shown(panel->StartFreeExtractBtn));
    EXPECT_EQ(TextOf(panel->StartTips), "本次免费");
    server.SetHandler(Protocol::PEnterCardLottery::Tag, Answer<PEnterCardLottery>(0));
    ASSERT_TRUE(Tap(panel->StartFreeExtractBtn));
    ASSERT_TRUE(Replied(Protocol::PEnterCardLottery::Tag));
    // The free button enters with use_item 0, so no item is spent on this dig.
    EXPECT_EQ(LastSent<PEnterCardLottery::request>(Protocol::PEnterCardLottery::Tag)->use_item(), 0);
    EXPECT_TRUE(Shown(panel->IdleStateRoot)) << "the view waits for the push";
}

// Follows the slots through filling, overflow, freeing and refilling, then checks what the request
// makes of them. The positions are tapped out of order, 4, 1, 5, to show that slots keep the order
// of the taps and are not sorted.
TEST_F(LotteryPanelTest, TagsFillTheFirstFreeSlotAndTheStartSendsThemInSlotOrder) {
    LotteryPanel* panel = Open(MakeRecord(1));
    // With the pop-ups paused a toast stays in the queue, where ToastsWaiting can count it.
    PopWndManager::Instance()->PausePop(true);
    for (int position : {4, 1, 5}) ASSERT_TRUE(Tap(panel->tagSlots[static_cast<std::size_t>(position)]->button));
    EXPECT_EQ(panel->chooseTagSlotsData, (std::vector<int>{4, 1, 5}));
    // A fourth tag with all three slots taken is refused with one toast, and replaces none of the
    // chosen ones.
    ASSERT_TRUE(Tap(panel->tagSlots[2]->button));
    EXPECT_EQ(ToastsWaiting("最多三个词条"), 1);
    EXPECT_EQ(panel->chooseTagSlotsData, (std::vector<int>{4, 1, 5}));
    ASSERT_TRUE(Tap(panel->SlotBtns[0]));  // frees slot 0 (position 4)
    EXPECT_FALSE(Shown(panel->tagSlots[4]->active));
    // Slot 0 is free now, so the slots stand at -1, 1, 5. The next tag goes into that gap and the
    // others do not move up, which gives 0, 1, 5.
    ASSERT_TRUE(Tap(panel->tagSlots[0]->button));
    EXPECT_EQ(panel->chooseTagSlotsData, (std::vector<int>{0, 1, 5}));
    EXPECT_EQ(panel->chooseTagSlots[0]->TagId(), 11);
    server.SetHandler(Protocol::PStartCardLottery::Tag, Answer<PStartCardLottery>(0));
    ASSERT_TRUE(Tap(panel->StartBtn));
    ASSERT_TRUE(Replied(Protocol::PStartCardLottery::Tag));
    auto start = LastSent<PStartCardLottery::request>(Protocol::PStartCardLottery::Tag);
    // The request carries tag ids, not positions. This record offers ids from 11 upwards, so
    // positions 0, 1 and 5 become 11, 12 and 16.
    EXPECT_EQ(std::vector<int>(start->tags()->begin(), start->tags()->end()), (std::vector<int>{11, 12, 16}));
    EXPECT_EQ(start->lottery_time(), 7200) << "2 hours 0 minutes by default";
    EXPECT_EQ(start->is_event(), 0);
    EXPECT_EQ(start->is_special(), 0);
}

// The reply is held back so that the second tap surely falls while the first request is out.
// Result 7 stands for a refusal, which leaves the panel in the choosing state and lets the test
// try a third tap.
TEST_F(LotteryPanelTest, AStartTappedAgainWhileItsRequestIsOutSendsNothingMore) {
    LotteryPanel* panel = Open(MakeRecord(1));
    PopWndManager::Instance()->PausePop(true);
    ASSERT_TRUE(Tap(panel->tagSlots[1]->button));
    server.SetHandler(Protocol::PStartCardLottery::Tag, Answer<PStartCardLottery>(7));
    server.HoldReplies(Protocol::PStartCardLottery::Tag);
    ASSERT_TRUE(Tap(panel->StartBtn));
    // Waits until the server has the first request; tapping earlier would test two taps before
    // sending rather than a tap during the wait.
    ASSERT_TRUE(PumpUntil([&] { return Sent(Protocol::PStartCardLottery::Tag).size() == 1; }));
    ASSERT_TRUE(Tap(panel->StartBtn));
    // These frames, and those after the release, give a second request time to show up before the
    // count is taken.
    world.StepFrames(3);
    server.ReleaseHeld();
    ASSERT_TRUE(Replied(Protocol::PStartCardLottery::Tag));
    world.StepFrames(3);
    EXPECT_EQ(Sent(Protocol::PStartCardLottery::Tag).size(), 1u);
    // Once the refusal is in, the start can be tried again.
    ASSERT_TRUE(Tap(panel->StartBtn));
    // The count of replies runs over the whole test, so 2 means that this third tap was sent and
    // answered: the block on the start is lifted by a refusal too.
    EXPECT_TRUE(Replied(Protocol::PStartCardLottery::Tag, 2));
}

// A record with is_event set makes the start ask first: the message box opens in place of the
// choosing view, and the request waits for the button. Confirm sends is_event 1, cancel sends the
// dig with 0, and the neutral button sends nothing.
TEST_F(LotteryPanelTest, TheSpecialEventIsTakenDeclinedOrLeftByTheThreeButtons) {
    server.SetHandler(Protocol::PStartCardLottery::Tag, Answer<PStartCardLottery>(0));
    struct Case { int button; int sent; int isEvent; };  // 0 confirm, 1 cancel, 2 neutral
    // The server's list of requests grows across the cases, so each case is measured against the
    // count before it: 0 to 1, 1 to 2, then still 2. The isEvent of -1 in the last case is not
    // read, since nothing is sent.
    std::size_t before = 0;
    for (const Case& c : {Case{0, 1, 1}, Case{1, 1, 0}, Case{2, 0, -1}}) {
        SCOPED_TRACE(c.button);
        auto record = MakeRecord(1);
        record->set_is_event(1);
        LotteryPanel* panel = Open(record);
        ASSERT_TRUE(Tap(panel->tagSlots[2]->button));
        ASSERT_TRUE(Tap(panel->StartBtn));
        LotteryMsgBox* box = panel->lotteryMsgBox;
        ASSERT_TRUE(box->IsShown());
        EXPECT_FALSE(Shown(panel->ChooseStateRoot));
        Engine::Button* pressed = c.button == 0 ? box->ConfirmBtn : c.button == 1 ? box->CancelBtn : box->DoNothingBtn;
        ASSERT_TRUE(Tap(pressed));
        EXPECT_TRUE(Shown(panel->ChooseStateRoot));
        // Frames of zero length let the tap's work run without moving the clock. Waiting for no
        // pending requests then makes the count final, and passes at once when the neutral button
        // sent none.
        world.StepFrames(3, 0.0);
        ASSERT_TRUE(PumpUntil([] { return NetSender::PendingCount() == 0; }));
        EXPECT_EQ(Sent(Protocol::PStartCardLottery::Tag).size(), before + static_cast<std::size_t>(c.sent));
        before = Sent(Protocol::PStartCardLottery::Tag).size();
        if (c.sent) {
            EXPECT_EQ(LastSent<PStartCardLottery::request>(Protocol::PStartCardLottery::Tag)->is_event(), c.isEvent);
        }
    }
}

// The allowance is checked before the message box, so with 0 left the player gets a toast and is
// not asked to confirm a refresh that cannot happen.
TEST_F(LotteryPanelTest, WithoutRefreshesLeftTheRefreshOnlySaysSo) {
    LotteryPanel* panel = Open(MakeRecord(1, 0));
    PopWndManager::Instance()->PausePop(true);
    ASSERT_TRUE(Tap(panel->RefreshTagBtn));
    EXPECT_EQ(ToastsWaiting("剩余刷新次数不足"), 1);
    EXPECT_FALSE(panel->lotteryMsgBox->IsShown());
}

// The flag is_enhancer must follow the server's answer and not the confirm tap, because the start
// reports it as is_special. A flag set too early would ask for a special dig that was not paid
// for.
TEST_F(LotteryPanelTest, ARefusedEnhancerPurchaseLeavesTheDigWithoutTheEnhancer) {
    server.SetHandler(Protocol::PBuyCardLotteryItem::Tag, Answer<PBuyCardLotteryItem>(7));
    server.SetHandler(Protocol::PStartCardLottery::Tag, Answer<PStartCardLottery>(0));
    LotteryPanel* panel = Open(MakeRecord(1));
    ASSERT_TRUE(Tap(panel->EnhancerBtn));
    ASSERT_TRUE(panel->lotteryMsgBox->IsShown());
    ASSERT_TRUE(Tap(panel->lotteryMsgBox->ConfirmBtn));
    ASSERT_TRUE(Replied(Protocol::PBuyCardLotteryItem::Tag));
    EXPECT_EQ(LastSent<PBuyCardLotteryItem::request>(Protocol::PBuyCardLotteryItem::Tag)->lottery_item_type(), 2);
    EXPECT_FALSE(panel->is_enhancer);
    // A tag is picked first so that the start has something to send.
    ASSERT_TRUE(Tap(panel->tagSlots[0]->button));
    ASSERT_TRUE(Tap(panel->StartBtn));
    ASSERT_TRUE(Replied(Protocol::PStartCardLottery::Tag));
    EXPECT_EQ(LastSent<PStartCardLottery::request>(Protocol::PStartCardLottery::Tag)->is_special(), 0);
    // A purchase the server accepts switches it on.
    server.SetHandler(Protocol::PBuyCardLotteryItem::Tag, Answer<PBuyCardLotteryItem>(0));
    // The accepted start above changes no view, as no push followed it, so the enhancer button can
    // still be tapped on the same panel.
    ASSERT_TRUE(Tap(panel->EnhancerBtn));
    ASSERT_TRUE(Tap(panel->lotteryMsgBox->ConfirmBtn));
    ASSERT_TRUE(Replied(Protocol::PBuyCardLotteryItem::Tag, 2));
    EXPECT_TRUE(panel->is_enhancer);
}

// The idle view and the help button go as soon as the record button is tapped, before any reply.
// They must come back by both ways out: closing the box after result 0, or the refusal with 7,
// which opens no box.
TEST_F(LotteryPanelTest, TheHistoryCoversTheIdleViewUntilItClosesOrIsRefused) {
    LotteryPanel* panel = Open(MakeRecord(0));
    for (int result : {0, 7}) {
        SCOPED_TRACE(result);
        server.SetHandler(Protocol::PGetCardLotteryHistory::Tag, Answer<PGetCardLotteryHistory>(result));
        ASSERT_TRUE(Tap(panel->RecordBtn));
        EXPECT_FALSE(Shown(panel->IdleStateRoot));
        EXPECT_FALSE(Shown(panel->HelpBtn));
        // Replies are counted over the whole test, so the first pass waits for one and the second
        // for two. Changing the order of the results would need these numbers changed as well.
        ASSERT_TRUE(Replied(Protocol::PGetCardLotteryHistory::Tag, result == 0 ? 1 : 2));
        if (result == 0) {
            EXPECT_TRUE(Shown(panel->RecordMsgInfo));
            EXPECT_FALSE(Shown(panel->IdleStateRoot));
            ASSERT_TRUE(Tap(panel->RecordMsgInfo->BackBtn));
        }
        EXPECT_FALSE(Shown(panel->RecordMsgInfo));
        EXPECT_TRUE(Shown(panel->IdleStateRoot));
        EXPECT_TRUE(Shown(panel->HelpBtn));
    }
}

}  // namespace
}  // namespace Norvane
