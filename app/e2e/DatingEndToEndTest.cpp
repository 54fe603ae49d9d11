// Dating in the running program: after login the date events of the four characters and the
// encounters arrive; from the main screen the lover button opens the sweetheart page of character
// 1, its calendar, and a tap on tomorrow's cell and the invitation button start the sample
// invitation with the server's permission. The date player plays it through the console (the
// box, an hour, a place, an event, the character's answer) and books the chosen event at
// tomorrow's chosen hour; the server's push files the booked date on that day, the calendar
// redraws it, and the cancel takes it off again.
#include "app/testing/EndToEnd.h"

#include "dating/CommonDateEvents.h"
#include "dating/CommonEncounters.h"
#include "dating/DateCalenderPanel.h"
#include "dating/SweetiePanel.h"
#include "dating/TimeObj.h"
#include "dating/date/SweetDatePanel.h"
#include "dating/tables/DateEventModel.h"

#include "core/time/TimeManager.h"
#include "localserver/LocalServerState.h"
#include "navigation/MainMapModel.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/DateEventActived.h"
#include "protocol/SprotoType/DateEventData.h"
#include "protocol/SprotoType/PCanDate.h"
#include "protocol/SprotoType/PCancelDateEvent.h"
#include "protocol/SprotoType/PDateEvent.h"
#include "protocol/SprotoType/PGetDateEvents.h"
#include "protocol/SprotoType/PlayerData.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace norvane {
namespace {

using namespace Norvane;

TEST(DatingEndToEndTest, FromTheMainScreenTheCalendarBooksTheChosenHourOfTomorrowAndCancelsIt) {
    EndToEnd e2e;
    // Character 1 and the player are a couple, with a love value in the band that never refuses,
    // so the answer is the acceptance.
    e2e.server().WithState([](LocalServerState& s) {
        for (auto& c : *s.player->characters())
            if (c->id() == 1) {
                c->set_cp_rp(400);
                c->set_cp_state(1);
            }
    });
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    ASSERT_TRUE(e2e.StepUntil([&] { return e2e.server().CountOf<SprotoType::PGetDateEvents>() == 4; }, 10));
    ASSERT_TRUE(e2e.StepUntil([] { return !CommonDateEvents::GetDateEventByChrId(1).empty(); }, 10));
    ASSERT_TRUE(e2e.StepUntil([] { return CommonEncounters::GetEncounterData(1) != nullptr; }, 10));
    EXPECT_EQ(CommonDateEvents::GetDateEventByChrId(1).size(), 2u) << "a memorial day and a booked date";

    // The lover button: the date events again, then the sweetheart page; its calendar.
    std::string out = e2e.Run("click lover_group/lover\nstep 1");
    ASSERT_NE(UIMgr::GetPanel<SweetiePanel>(), nullptr) << out;
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PGetDateEvents>(), 5u);
    out = e2e.Run("click calenderBtn\nstep 1");
    DateCalenderPanel* calender = UIMgr::GetPanel<DateCalenderPanel>();
    ASSERT_NE(calender, nullptr) << out;

    // Tomorrow's cell (of this month or the first days of the next), then the invitation.
    const TimeObj tomorrow(TimeObj(TimeManager::GetUtcTime()), 1);
    const TimeObj shown = calender->currentTime;
    const int cell = tomorrow.month == shown.month ? shown.dayOffset + tomorrow.day - 1
                                                   : shown.dayOffset + shown.totalDays + tomorrow.day - 1;
    out = e2e.Run("click slots/slot" + std::to_string(cell) + "/dayBtn\nstep 0.5");
    EXPECT_EQ(calender->selectedIndex, cell) << out;
    EXPECT_NE(out.find("这一天还没有安排，邀请他约会吧~"), std::string::npos) << out;
    const std::int64_t midnight =
        TimeManager::ConvertDateTimeInt(*DateTime::FromCivil(tomorrow.year, tomorrow.month, tomorrow.day));
    out = e2e.Run("click dateBtn\nstep 0.5");
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<SweetDatePanel>() != nullptr; }, 10)) << out;
    EXPECT_EQ(e2e.server().LastRequest<SprotoType::PCanDate>()->event_time(), midnight);

    out = e2e.Run("step 3");
    EXPECT_NE(out.find("screen SweetDatePanel"), std::string::npos) << out;
    EXPECT_NE(out.find("沈川"), std::string::npos) << out;
    EXPECT_NE(out.find("明天有空吗？想约你出去。"), std::string::npos) << out;
    // Taps on the box until the next choice shows; what the console printed on the way.
    auto toChoice = [&e2e] {
        std::string seen;
        for (int i = 0; i < 5; ++i) {
            seen += e2e.Run("click contentBtn\nstep 1.5");
            if (seen.find("playerSeleteView/item0/Button") != std::string::npos) break;
        }
        return seen;
    };
    // The hours: the afternoon.
    out = toChoice();
    EXPECT_NE(out.find("\"上午十点\""), std::string::npos) << out;
    EXPECT_NE(out.find("\"下午两点\""), std::string::npos) << out;
    out = e2e.Run("click playerSeleteView/item1/Button\nstep 1.5");
    EXPECT_EQ(out.find("note:"), std::string::npos) << out;
    EXPECT_EQ(UIMgr::GetPanel<SweetDatePanel>()->timing, 14);
    // A place of the afternoon, then an event there.
    out = toChoice();
    EXPECT_NE(out.find("那去哪里好呢？"), std::string::npos) << out;
    out = e2e.Run("click playerSeleteView/item0/Button\nstep 1.5");
    const int place = UIMgr::GetPanel<SweetDatePanel>()->posId;
    ASSERT_NE(MainMapModel::Instance().GetMainMapById(place), nullptr) << out;
    EXPECT_NE(out.find(MainMapModel::Instance().GetPlaceName(place)), std::string::npos) << out;
    out = toChoice();
    EXPECT_NE(out.find("到了那里，想做些什么？"), std::string::npos) << out;
    out = e2e.Run("click playerSeleteView/item0/Button\nstep 1.5");
    const int event = UIMgr::GetPanel<SweetDatePanel>()->eventId;
    const DateEvent* row = DateEventModel::Instance().GetDateEventById(event);
    ASSERT_NE(row, nullptr) << out;
    EXPECT_EQ(row->pos, place);
    EXPECT_TRUE(DateEventModel::IsInTime(row->time, 14));
    EXPECT_NE(out.find(row->choice), std::string::npos) << out;
    // The answer, the last line, ending 1: the booking.
    out = e2e.Run("click contentBtn\nstep 1.5");
    EXPECT_NE(out.find("好，就这么说定了。明天见。"), std::string::npos) << out;
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PDateEvent>(), 0u);
    out = e2e.Run("click contentBtn\nstep 3");
    ASSERT_EQ(e2e.server().CountOf<SprotoType::PDateEvent>(), 1u) << e2e.Transcript();
    auto booking = e2e.server().LastRequest<SprotoType::PDateEvent>();
    EXPECT_EQ(booking->chr(), 1);
    EXPECT_EQ(booking->event_data_id(), event);
    EXPECT_EQ(booking->event_time(), midnight + 14 * 3600);
    EXPECT_EQ(UIMgr::GetPanel<SweetDatePanel>(), nullptr) << out;

    // The server's push files the booked date on tomorrow; the calendar redraws the day.
    ASSERT_TRUE(e2e.StepUntil([&] { return CommonDateEvents::GetDateEventByChrId(1).size() == 3; }, 5));
    const auto day = CommonDateEvents::GetDateByDay(1, tomorrow.year, tomorrow.month, tomorrow.day);
    ASSERT_EQ(day.size(), 1u);
    EXPECT_EQ(day[0]->event_type(), 4);
    EXPECT_EQ(day[0]->event_data_id(), event);
    // The finished dialogue's rewards first, then the calendar again.
    out = e2e.Run("click content/oK\nstep 1");
    EXPECT_NE(out.find("screen DateCalenderPanel"), std::string::npos) << out;
    EXPECT_NE(out.find("约好在" + MainMapModel::Instance().GetPlaceName(place) + "见面"), std::string::npos) << out;
    ASSERT_TRUE(calender->Part("cancelDateBtn")->activeInHierarchy()) << out;

    // The cancel: the server's push takes the date off the day.
    out = e2e.Run("click cancelDateBtn\nstep 1");
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PCancelDateEvent>(), 1u) << out;
    ASSERT_TRUE(e2e.StepUntil([&] { return CommonDateEvents::GetDateByDay(1, tomorrow.year, tomorrow.month, tomorrow.day).empty(); }, 5));
    out = e2e.Run("show");
    EXPECT_NE(out.find("约会已取消~"), std::string::npos) << out;
    out = e2e.Run("step 4");
    EXPECT_NE(out.find("这一天还没有安排，邀请他约会吧~"), std::string::npos) << out;
    EXPECT_TRUE(calender->Part("dateBtn")->activeInHierarchy());
}

}  // namespace
}  // namespace norvane
