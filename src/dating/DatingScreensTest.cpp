// The sweetheart page and the date calendar over a test server: the count of days together, the
// invitation's cool-down, the month grid, the selected day's text and buttons, the icons and the
// redraw after a push.
#include "dating/CalenderDateSlot.h"
#include "dating/DateCalenderPanel.h"
#include "dating/DateCalenderPanelData.h"
#include "dating/DatingScreensTestSupport.h"
#include "dating/SweetiePanel.h"
#include "dating/SweetiePanelData.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "protocol/SprotoType/PCanDate.h"
#include "protocol/SprotoType/PCancelDateEvent.h"
#include "protocol/SprotoType/PGetDateEvents.h"
#include "dating/FavouriteDreamCard.h"
#include "mainscreen/MainScreenPorts.h"
#include "ui/panels/PanelParts.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Norvane {
namespace {

using datetest::DateRecord;
using datetest::DatingScreensTest;
using datetest::ServerSeconds;

// Opens the two screens for kChr through UIMgr and reads them by object path. The tests set the
// records and the clock first and open the panel afterwards, since the first drawing is made from
// what the shared proxy holds at that time.
class DatingScreensPanelTest : public DatingScreensTest {
protected:
    // The single frame lets the panel finish its first drawing before a test looks at it.
    SweetiePanel* OpenSweetie() {
        auto data = std::make_shared<SweetiePanelData>();
        data->chrId = kChr;
        auto* p = UIMgr::OpenPanel<SweetiePanel>(UILevel::Level1, data, false);
        world.StepFrames(1);
        return p;
    }
    DateCalenderPanel* OpenCalender() {
        auto data = std::make_shared<DateCalenderPanelData>();
        data->chrId = kChr;
        auto* p = UIMgr::OpenPanel<DateCalenderPanel>(UILevel::Level1, data, false);
        world.StepFrames(1);
        return p;
    }
    // Presses the button component directly, without a tap that has to hit it on screen; tests
    // that care about overlapping objects use world.Click instead. A failed ASSERT in here leaves
    // only this helper, so the calling test goes on.
    static void Click(UIPanel* panel, const std::string& path) {
        Engine::Button* b = Engine::Find<Engine::Button>(panel->gameObject(), path);
        ASSERT_TRUE(b);
        b->Press();
    }
    // Both screens keep the day's text under the same path, so one helper serves them.
    std::string Desc(UIPanel* panel) const {
        return Engine::Find<Engine::Text>(panel->gameObject(), "event_desc_sv/event_desc")->text();
    }
    // The loop does not stop at a match, so the newest request wins. Without any it returns null,
    // which is why callers first assert that a request was received.
    std::shared_ptr<SprotoType::PCanDate::request> LastCanDate() const {
        std::shared_ptr<SprotoType::PCanDate::request> out;
        for (const auto& r : server.Received())
            if (r.tag == Protocol::PCanDate::Tag) out = std::dynamic_pointer_cast<SprotoType::PCanDate::request>(r.record);
        return out;
    }
    // The cell showing that day of the shown month.
    int CellOf(DateCalenderPanel* p, int day) const { return p->currentTime.dayOffset + day - 1; }
};

// The count includes the first day: from 1 March to 10 March is day 10, from 5 March day 6. It
// starts at a record that has already happened; when there is none, today stands in as day 1. In
// the last case the list begins with a record of 13 March, still ahead, so the count has to come
// from the second one.
TEST_F(DatingScreensPanelTest, TheSweetheartPageCountsFromTheFirstRecordAndShowsToday) {
    struct Case {
        const char* name;
        CommonDateEvents::DateEventList records;
        std::string tips, today;
    } cases[] = {
        {"first day", {DateRecord(1, ServerSeconds(2027, 3, 10, 9), 1)}, "2027-3-10 第1天", "2027年3月10日 相识"},
        {"ten days on", {DateRecord(1, ServerSeconds(2027, 3, 1, 9), 1), DateRecord(2, ServerSeconds(2027, 3, 10, 9), 4, 3, 103)},
         "2027-3-1 第10天", "无事"},  // today's only record is hidden
        {"no record yet", {}, "2027-3-10 第1天", "无事"},
        {"the first record still ahead", {DateRecord(1, ServerSeconds(2027, 3, 13, 9), 1)}, "2027-3-10 第1天", "无事"},
        {"a later record has happened",
         {DateRecord(1, ServerSeconds(2027, 3, 13, 9), 1), DateRecord(2, ServerSeconds(2027, 3, 5, 9), 1)},
         "2027-3-5 第6天", "无事"},
    };
    for (const Case& c : cases) {
        // The records are replaced before the page opens, so each case is drawn from its own list
        // only.
        SetRecords(c.records);
        SweetiePanel* p = OpenSweetie();
        ASSERT_TRUE(p) << c.name;
        EXPECT_EQ(p->Text("firsttimetips")->text(), c.tips) << c.name;
        EXPECT_EQ(Desc(p), c.today) << c.name;
        EXPECT_EQ(p->Text("yearMonth")->text(), "2027/03/10");
        EXPECT_EQ(Engine::Find<Engine::Image>(p->gameObject(), "loveimg")->sprite(), "icon_item_bracelet");
        // The page is closed and a frame stepped so that the next case opens it anew rather than
        // meeting the old one.
        p->CloseSelf(false);
        world.StepFrames(1);
    }
}

// The favourite dream card of the character (the story modes'): its picture over the first
// background and the favourite mark; without one the second background and the plain mark.
TEST_F(DatingScreensPanelTest, TheSweetheartPageShowsTheFavouriteDreamCard) {
    struct Dreams : FavouriteDreamCard {
        std::optional<std::string> Picture(int chr) override {
            asked.push_back(chr);
            return picture;
        }
        std::optional<std::string> picture;
        std::vector<int> asked;
    };
    auto dreams = std::make_shared<Dreams>();
    Ports::Stand<FavouriteDreamCard>(dreams);
    SetRecords({DateRecord(1, ServerSeconds(2027, 3, 1, 9), 1)});
    for (const std::optional<std::string>& picture : {std::optional<std::string>("dreamcard_0101"), std::optional<std::string>()}) {
        SCOPED_TRACE(picture.value_or("none"));
        // The port shares this object, so changing the field is enough to change the answer for
        // the next opening.
        dreams->picture = picture;
        SweetiePanel* p = OpenSweetie();
        ASSERT_TRUE(p);
        EXPECT_EQ(dreams->asked.back(), kChr);
        EXPECT_EQ(Engine::Find<Engine::Image>(p->gameObject(), "likeBtn")->sprite(),
                  picture ? "dream_icon_favor" : "dream_icon_dislike");
        // The two backgrounds exclude each other: exactly one is shown, depending on whether there
        // is a picture.
        EXPECT_EQ(Shown(PanelParts::Find<Engine::GameObject>(p, "bg1")), picture.has_value());
        EXPECT_EQ(Shown(PanelParts::Find<Engine::GameObject>(p, "bg2")), !picture);
        p->CloseSelf(false);
        world.StepFrames(1);
    }
}

// Tries both sides of the limit. The page invites for 08:00 tomorrow; a cool-down ending one
// second later refuses it, one ending exactly then lets it through.
TEST_F(DatingScreensPanelTest, TomorrowsInvitationWaitsForTheCooldown) {
    SetRecords({DateRecord(1, ServerSeconds(2027, 3, 1, 9), 1)});
    const std::int64_t tomorrow8 = ServerSeconds(2027, 3, 11, 8);
    SetDateCd(tomorrow8 + 1);
    SweetiePanel* p = OpenSweetie();
    Click(p, "tomorrowBtn");
    EXPECT_EQ(Toasts(), std::vector<std::string>{"冷却中"});
    // The refusal has to happen on the client: the toast appears and the server hears nothing.
    EXPECT_EQ(CountOf(Protocol::PCanDate::Tag), 0u);

    // The page stays open between the two taps, which shows that the cool-down is read at the tap
    // and not stored at the opening.
    SetDateCd(tomorrow8);
    Click(p, "tomorrowBtn");
    ASSERT_TRUE(Received(Protocol::PCanDate::Tag, 1));
    EXPECT_EQ(LastCanDate()->event_time(), tomorrow8);
}

// The cells before the 1st are filled from the month before. August 2027 has six of them, so its
// first cell shows 31 - 6 + 1 = 26 July, in the colour for other months; March has none and its
// first cell is the 1st.
TEST_F(DatingScreensPanelTest, TheGridStartsOnMonday) {
    struct Case {
        int month, leading, previousLast;
    } cases[] = {{3, 0, 0}, {8, 6, 31}};  // March 2027 starts on a Monday, August on a Sunday
    for (const Case& c : cases) {
        // The clock moves to the case's month because the calendar opens on the current one.
        SetNow(2027, c.month, 10, 12);
        SetRecords({DateRecord(1, ServerSeconds(2027, c.month, 1, 9), 1)});
        DateCalenderPanel* p = OpenCalender();
        ASSERT_EQ(p->currentTime.dayOffset, c.leading);
        EXPECT_EQ(p->Slot(c.leading)->Day(), 1);
        EXPECT_EQ(p->Slot(c.leading)->text()->color(), Engine::Color::white());
        if (c.leading > 0) {
            EXPECT_EQ(p->Slot(0)->Day(), c.previousLast - c.leading + 1);
            EXPECT_EQ(p->Slot(0)->text()->color(), CalenderDateSlot::otherColor);
        }
        // Today is selected; both arrows hidden with the first record in this month.
        EXPECT_EQ(p->selectedIndex, CellOf(p, 10));
        EXPECT_FALSE(Shown(PanelParts::Find<Engine::GameObject>(p, "left_btn")));
        EXPECT_FALSE(Shown(PanelParts::Find<Engine::GameObject>(p, "right_btn")));
        EXPECT_EQ(p->Text("yearMonth")->text(), c.month == 3 ? "2027/03" : "2027/08");
        p->CloseSelf(false);
        world.StepFrames(1);
    }
}

// The clock stands at 10 March, so the cases cover today, the past and the future. An empty future
// day can be booked, a booked one can only be cancelled, and a gift alone does not block a
// booking. The records of 12 March are given with the date first, yet the memorial leads the text
// because the order follows num.
TEST_F(DatingScreensPanelTest, TheSelectedDaysTextAndButtons) {
    SetRecords({DateRecord(1, ServerSeconds(2027, 3, 1, 9), 1), DateRecord(2, ServerSeconds(2027, 3, 12, 14), 4, 1, 103),
                DateRecord(3, ServerSeconds(2027, 3, 12, 9), 1), DateRecord(4, ServerSeconds(2027, 3, 14, 9), 6)});
    DateCalenderPanel* p = OpenCalender();
    struct Case {
        int day;
        std::string text;
        bool dateBtn, cancelBtn;
    } cases[] = {
        {10, "无事", false, false},  // today, nothing
        {9, "无事", false, false},   // a past day
        {11, "未来", true, false},   // a future empty day
        {12, "2027年3月12日 相识\r\n2027/3/12 周五 14点 在公园", false, true},  // a booked date
        {14, "礼物", true, false},   // a future day with a gift only
    };
    for (const Case& c : cases) {
        // A real tap on the day: its number and icons lie over its button.
        ASSERT_TRUE(world.Click(p->Slot(CellOf(p, c.day))->dayBtn()->gameObject())) << c.day;
        EXPECT_EQ(Desc(p), c.text) << c.day;
        EXPECT_EQ(Shown(PanelParts::Find<Engine::GameObject>(p, "dateBtn")), c.dateBtn) << c.day;
        EXPECT_EQ(Shown(PanelParts::Find<Engine::GameObject>(p, "cancelDateBtn")), c.cancelBtn) << c.day;
        // The button of the selected day is switched off, so tapping it again does nothing; the
        // other days stay open to a tap.
        EXPECT_FALSE(p->Slot(CellOf(p, c.day))->dayBtn()->interactable()) << c.day;
    }
    // A memorial and a booked date on one day show both icons.
    CalenderDateSlot* booked = p->Slot(CellOf(p, 12));
    EXPECT_TRUE(Shown(booked->markIcon()->gameObject()));
    EXPECT_EQ(booked->markIcon()->sprite(), "Date_icon_memorialday_01");
    EXPECT_TRUE(Shown(booked->dateIcon()->gameObject()));
    EXPECT_EQ(booked->dateIcon()->sprite(), "Date_icon_appointment_undone");
    // The counterpart to the booked day: a day without records shows no date icon.
    EXPECT_FALSE(Shown(p->Slot(CellOf(p, 11))->dateIcon()->gameObject()));

    // The invitation of a future day asks for its 00:00; the cancel names the character.
    ASSERT_TRUE(world.Click(p->Slot(CellOf(p, 11))->dayBtn()->gameObject()));
    // The tap on the 11th just before is needed, as this button acts on the selected day. The
    // calendar asks for midnight, while the sweetheart page asks for 08:00.
    ASSERT_TRUE(world.Click(PanelParts::Find<Engine::GameObject>(p, "dateBtn")));
    ASSERT_TRUE(Received(Protocol::PCanDate::Tag, 1));
    EXPECT_EQ(LastCanDate()->event_time(), ServerSeconds(2027, 3, 11));
    // The 12th has to be selected again, since the cancel button is shown only for a booked day.
    ASSERT_TRUE(world.Click(p->Slot(CellOf(p, 12))->dayBtn()->gameObject()));
    ASSERT_TRUE(world.Click(PanelParts::Find<Engine::GameObject>(p, "cancelDateBtn")));
    EXPECT_TRUE(Received(Protocol::PCancelDateEvent::Tag, 1));
}

// The first record is of 1 February, which makes February the earliest month: the left arrow is
// there in March and gone after one step back, where the right arrow appears.
TEST_F(DatingScreensPanelTest, AfterAMonthChangeNothingIsSelectedUntilATap) {
    SetRecords({DateRecord(1, ServerSeconds(2027, 2, 1, 9), 1)});
    DateCalenderPanel* p = OpenCalender();
    EXPECT_TRUE(Shown(PanelParts::Find<Engine::GameObject>(p, "left_btn")));
    // A free future day is chosen so that the invitation button is visible before the month
    // changes; the later press would otherwise prove nothing.
    p->OnSlotClick(CellOf(p, 11));
    ASSERT_TRUE(Shown(PanelParts::Find<Engine::GameObject>(p, "dateBtn")));
    Click(p, "left_btn");
    // -1 stands for no selection.
    EXPECT_EQ(p->selectedIndex, -1);
    EXPECT_EQ(p->Text("yearMonth")->text(), "2027/02");
    EXPECT_FALSE(Shown(PanelParts::Find<Engine::GameObject>(p, "left_btn")));
    EXPECT_TRUE(Shown(PanelParts::Find<Engine::GameObject>(p, "right_btn")));
    // The day's text and buttons stay; the invitation and a push's redraw do nothing.
    EXPECT_EQ(Desc(p), "未来");
    Click(p, "dateBtn");
    QEventSystem::SendEvent(GameSystemEvents::OnDateEventUpdate, EventArgs{});
    // These frames give a request or a redraw time to turn up before the checks that neither did.
    world.StepFrames(3, 0.0);
    EXPECT_EQ(CountOf(Protocol::PCanDate::Tag), 0u);
    EXPECT_EQ(Desc(p), "未来");
    Click(p, "right_btn");
    EXPECT_EQ(p->Text("yearMonth")->text(), "2027/03");
}

// The pushed date lies in the future and still adds a row to the history, because BuildHistory
// takes every day with a shown record and does not compare it with today.
TEST_F(DatingScreensPanelTest, APushRedrawsTheSelectedDayAndTheHistory) {
    SetRecords({DateRecord(1, ServerSeconds(2027, 3, 1, 9), 1)});
    DateCalenderPanel* p = OpenCalender();
    EXPECT_EQ(p->history().days().size(), 1u);
    p->OnSlotClick(CellOf(p, 11));
    // The record goes straight into the shared proxy and the event carries no data, so the panel
    // has to read the list again to show it. The order matters: sent first, the event could be
    // handled with the old list.
    common->chrDateEvents[kChr].push_back(DateRecord(5, ServerSeconds(2027, 3, 11, 14), 4, 1, 103));
    QEventSystem::SendEvent(GameSystemEvents::OnDateEventUpdate, EventArgs{});
    world.StepFrames(1);
    EXPECT_EQ(Desc(p), "2027/3/11 周四 14点 在公园");
    // The booking turns the free day into a booked one, so the two buttons swap without a new tap.
    EXPECT_TRUE(Shown(PanelParts::Find<Engine::GameObject>(p, "cancelDateBtn")));
    EXPECT_FALSE(Shown(PanelParts::Find<Engine::GameObject>(p, "dateBtn")));
    EXPECT_EQ(p->history().days().size(), 2u);
    EXPECT_TRUE(Shown(p->Slot(CellOf(p, 11))->dateIcon()->gameObject()));
}

// Enters through the port as the main screen does, so it also checks that the entry was installed:
// without one the call could not succeed.
TEST_F(DatingScreensPanelTest, TheMainScreensOpenerAndTheCalendarButton) {
    SetRecords({DateRecord(1, ServerSeconds(2027, 3, 1, 9), 1)});
    ASSERT_TRUE(Ports::Call(OpenSweetiePanel{kChr}));
    world.StepFrames(2);
    SweetiePanel* p = UIMgr::GetPanel<SweetiePanel>();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->chrId(), kChr);
    // The server's answer differs from the stored list on purpose: it holds one record of 2 March,
    // where the proxy has 1 March.
    server.SetHandler(Protocol::PGetDateEvents::Tag, [](const testkit::FakeGameServer::Request&) {
        auto rsp = std::make_shared<SprotoType::PGetDateEvents::response>();
        rsp->set_result(0);
        rsp->set_data(std::make_shared<std::vector<std::shared_ptr<SprotoType::DateEventData>>>(
            1, DateRecord(7, ServerSeconds(2027, 3, 2, 9), 1)));
        return testkit::FakeGameServer::Reply{rsp, 0, {}};
    });
    Click(p, "calenderBtn");
    // The calendar opens only once the fetch has been answered, so the test waits for the panel
    // instead of stepping a fixed number of frames.
    ASSERT_TRUE(PumpUntil([] { return UIMgr::GetPanel<DateCalenderPanel>() != nullptr; }));
    // Day 2 can come only from the reply; a calendar opened on the old list would say 1.
    EXPECT_EQ(UIMgr::GetPanel<DateCalenderPanel>()->firstTime.day, 2) << "the fetched list";
}

}  // namespace
}  // namespace Norvane
