// The login cat: which day is received now and which is next, the day labels, the claim with
// its reward box and close button, and an event without its seven days.
#include "events/SevenDaysLoginPanel.h"

#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/DailyRewardsTestSupport.h"
#include "events/SevenDaysView.h"
#include "mainscreen/MainScreenPorts.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PGetSignInCatReward.h"
#include "protocol/SprotoType/SignInCatData.h"

#include <gtest/gtest.h>

#include <functional>

namespace Norvane {
namespace {

using namespace SprotoType;
using eventstest::List;

// Builds a login record of state 1 in which the days below got count as received, so got is also
// the zero-based cell of the day to claim: got 2 means days 1 and 2 are taken and cell 2, the
// third day, is due.
std::shared_ptr<SignInCatData> Cat(int event, int got) {
    auto c = std::make_shared<SignInCatData>();
    c->set_activity_id(event);
    c->set_state(1);
    c->set_got_days(got);
    return c;
}

class SevenDaysLoginPanelTest : public eventstest::DailyRewardsTest {
protected:
    void WriteRewardTables() override {
        // Each row ends in a comma and the last comma is dropped before the rows become the table.
        // Row ids are kept apart by event (1 to 7, 21 to 26, 31 to 38). Day 2 of event 6001 alone
        // uses reward 3, the one with two items.
        std::string rows;
        // Event 6001: seven days written out of order; 6002 six days; 6003 eight.
        for (int d : {3, 1, 2, 7, 5, 4, 6}) rows += "{\"id\":" + std::to_string(d) + ",\"activityId\":6001,\"days\":" + std::to_string(d) + ",\"reward\":" + std::to_string(d == 2 ? 3 : 1) + "},";
        for (int d = 1; d <= 6; ++d) rows += "{\"id\":" + std::to_string(20 + d) + ",\"activityId\":6002,\"days\":" + std::to_string(d) + ",\"reward\":1},";
        for (int d = 1; d <= 8; ++d) rows += "{\"id\":" + std::to_string(30 + d) + ",\"activityId\":6003,\"days\":" + std::to_string(d) + ",\"reward\":1},";
        rows.pop_back();
        Table("SevenLoginTable", rows);
    }
    // Opens the pop-up through its port, with an empty callback, and gives it two frames. The
    // result is null when the pop-up has already closed itself, so tests that use the panel assert
    // on it first.
    SevenDaysLoginPanel* Open(int event, int got) {
        Ports::Call(OpenSignInCat{Cat(event, got), {}});
        world.StepFrames(2);
        return UIMgr::GetPanel<SevenDaysLoginPanel>();
    }
    // Looks at the object's own active flag, not its parents', and counts a null reference as not
    // shown. An EXPECT_FALSE on it therefore also holds for an object that was never found.
    static bool Shown(const Engine::Component* c) { return c && c->gameObject()->activeSelf(); }
    static bool Shown(const Engine::GameObject* go) { return go && go->activeSelf(); }
};

// The received count is the index of the current cell and the next cell follows it. With 5
// received, cell 5 is current and cell 6 next; with 6, cell 6 is current with nothing after it and
// the last-day text shows; with 7 there is neither.
TEST_F(SevenDaysLoginPanelTest, TheReceivedDaysFixTheCurrentAndTheNextDay) {
    struct Case {
        int got;
        int current;  // cell 0..6
        int next;     // -1: none
        const char* text;
    };
    for (const Case& c : {Case{0, 0, 1, "今天"}, Case{5, 5, 6, "今天"}, Case{6, 6, -1, "最后一天"}, Case{7, -1, -1, "今天"}}) {
        SevenDaysLoginPanel* panel = Open(6001, c.got);
        ASSERT_NE(panel, nullptr) << c.got;
        EXPECT_EQ(panel->curDay(), c.current < 0 ? nullptr : panel->dayCell(c.current)) << c.got;
        EXPECT_EQ(panel->nextDay(), c.next < 0 ? nullptr : panel->dayCell(c.next)) << c.got;
        EXPECT_EQ(panel->cat_dialog_text()->text(), c.text) << c.got;
        EXPECT_FALSE(Shown(panel->close_click()));
        // Only the case with 5 received has the seventh day as its next day, so the large icon
        // effect is looked for there.
        if (c.next == 6) {
            EXPECT_TRUE(Engine::FindChild(panel->day7()->gameObject(), "icon/Effect_SevenLogin_IconL_Appear")) << "the large effects";
            EXPECT_FALSE(Shown(panel->day7()->nextEfx_1.Get())) << "hidden until the claim";
        }
        // Cell d stands for day d + 1, so with 5 received the marks show on cells 0 to 4 and not
        // on 5 and 6.
        for (int d = 0; d < 7; ++d)
            EXPECT_EQ(Shown(panel->dayCell(d)->received.Get()), c.got >= d + 1) << c.got << " " << d;
        UIMgr::ClosePanel<SevenDaysLoginPanel>();
        world.StepFrames(1);
    }
}

// Nothing is received here, so the cells show plain rewards. Cell 1 is day 2, whose reward has two
// items; the name and the count 2 must both come from the first.
TEST_F(SevenDaysLoginPanelTest, DayCellsShowTheFirstItemAndTheDayInChineseNumerals) {
    SevenDaysLoginPanel* panel = Open(6001, 0);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->dayCell(2)->label->text(), "第三天");
    EXPECT_EQ(panel->dayCell(6)->label->text(), "第七天");
    EXPECT_EQ(panel->dayCell(0)->num->text(), "500");
    EXPECT_EQ(panel->dayCell(1)->name->text(), "碎片") << "only the first of two items";
    EXPECT_EQ(panel->dayCell(1)->num->text(), "2");
}

TEST_F(SevenDaysLoginPanelTest, AnEventWithoutExactlySevenDaysClosesAtOnce) {
    // One event is a day short and the other a day over, so both sides of the seven-day rule are
    // covered.
    for (int event : {6002, 6003}) {
        Open(event, 0);
        world.StepFrames(2);
        EXPECT_EQ(UIMgr::GetPanel<SevenDaysLoginPanel>(), nullptr) << event;
    }
}

// With 2 days received the claim belongs to cell 2 and the pointer afterwards to cell 3. The time
// steps add up to 0.7, 1.8 and 2.1 seconds: the mark is there at the first, the box at the second
// and the close button at the third.
TEST_F(SevenDaysLoginPanelTest, TheClaimMarksTheDayBoxesTheItemsAndThenPointsAtTheNextDay) {
    SevenDaysLoginPanel* panel = Open(6001, 2);
    ASSERT_NE(panel, nullptr);
    // The answer is set up before the press, because the press sends the request.
    Serve<PGetSignInCatReward>([](PGetSignInCatReward::response& r) {
        auto item = std::make_shared<ItemData>();
        item->set_item_id(1);
        item->set_count(60);
        r.set_items(List<ItemData>({item}));
    });
    panel->cat_click()->Press();
    // Checked before the reply has settled: the button is off from the tap itself, not from the
    // answer.
    EXPECT_FALSE(panel->cat_click()->interactable());
    ASSERT_TRUE(Settled());
    world.Step(0.7);
    EXPECT_TRUE(Shown(panel->dayCell(2)->received.Get()));
    EXPECT_TRUE(RewardBoxes().empty());
    world.Step(1.1);
    auto boxes = RewardBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].mTitleTxt, "");
    EXPECT_FALSE(Shown(panel->close_click()));
    world.Step(0.3);
    EXPECT_TRUE(Shown(panel->close_click())) << "two seconds after the tap";
    // A second press after the whole sequence must not send again, so the count of requests stays
    // at one.
    panel->cat_click()->Press();
    EXPECT_EQ(Sent<PGetSignInCatReward>(), 1u) << "one claim per opening";
    // Closing the box points at the next day.
    ASSERT_TRUE(boxes[0].mCallback);
    // Calls the box's callback directly, as its OK button would; the next-day effects hang on this
    // call and not on the passing of time.
    boxes[0].mCallback(MsgBoxBtnType::OK);
    EXPECT_TRUE(Shown(panel->dayCell(3)->nextEfx_1.Get()));
    EXPECT_TRUE(Shown(panel->dayCell(3)->nextEfx_2.Get()));
    panel->Onclose_clickClick();
    world.Step(1);
    EXPECT_EQ(UIMgr::GetPanel<SevenDaysLoginPanel>(), nullptr);
}

// With 7 received there is no current cell. The claim is still sent once, the seven marks stay as
// they were, and the close button still appears, so the player can leave.
TEST_F(SevenDaysLoginPanelTest, WithEveryDayReceivedTheClaimMarksNothing) {
    SevenDaysLoginPanel* panel = Open(6001, 7);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->curDay(), nullptr);
    Serve<PGetSignInCatReward>([](PGetSignInCatReward::response&) {});
    panel->cat_click()->Press();
    ASSERT_TRUE(Settled());
    world.Step(2.5);
    EXPECT_EQ(Sent<PGetSignInCatReward>(), 1u);
    for (int d = 0; d < 7; ++d) EXPECT_TRUE(Shown(panel->dayCell(d)->received.Get())) << d;
    EXPECT_TRUE(Shown(panel->close_click()));
}

// A refused claim must leave neither the pop-up nor a reward box behind; the button is already off
// by then, so a pop-up that stayed would have nothing left to tap.
TEST_F(SevenDaysLoginPanelTest, AFailedClaimClosesThePopUp) {
    SevenDaysLoginPanel* panel = Open(6001, 2);
    ASSERT_NE(panel, nullptr);
    Refuse<PGetSignInCatReward>();
    panel->cat_click()->Press();
    ASSERT_TRUE(Settled());
    world.Step(1);
    EXPECT_EQ(UIMgr::GetPanel<SevenDaysLoginPanel>(), nullptr);
    EXPECT_TRUE(RewardBoxes().empty());
}

// The main screen's arrival waits on the opener's callback: it comes once, when the pop-up is
// closed by the player, closes itself, or is closed because a guide started.
TEST_F(SevenDaysLoginPanelTest, TheOpenerSaysOnceWhenThePopUpIsGone) {
    struct Case {
        const char* how;
        int event;
        std::function<void()> close;  // none: the pop-up closes itself
    } cases[] = {
        {"the player closes it", 6001, [] { UIMgr::ClosePanel<SevenDaysLoginPanel>(); }},
        {"an event without seven days", 6002, nullptr},
        {"a guide started", 6001, [] { Ports::Call(CloseSignInCat{}); }},
    };
    for (const Case& c : cases) {
        // A fresh counter for each way of closing. The callback holds it by reference, and the
        // count must be exactly one: zero would leave the arrival waiting, two would resume it
        // twice.
        int closed = 0;
        Ports::Call(OpenSignInCat{Cat(c.event, 0), [&closed] { ++closed; }});
        world.StepFrames(2);
        // An empty function converts to false, so the self-closing case skips the check that the
        // pop-up is open and goes straight to the result.
        if (c.close) {
            ASSERT_NE(UIMgr::GetPanel<SevenDaysLoginPanel>(), nullptr) << c.how;
            EXPECT_EQ(closed, 0) << c.how;
            c.close();
        }
        world.StepFrames(2);
        EXPECT_EQ(UIMgr::GetPanel<SevenDaysLoginPanel>(), nullptr) << c.how;
        EXPECT_EQ(closed, 1) << c.how;
    }
}

}  // namespace
}  // namespace Norvane
