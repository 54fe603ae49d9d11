// Dating in the running program: after login the date events of the four characters arrive; with
// the server's permission for tomorrow the date player plays character 1's sample invitation
// through the console (the box, an hour, a place, an event, the character's answer) and books the
// chosen event at tomorrow's chosen hour; the server's push files the booked date on that day.
// (The sweetheart page that opens the player comes later: the test opens it as that page will.)
#include "app/testing/EndToEnd.h"

#include "dating/CommonDateEvents.h"
#include "dating/TimeObj.h"
#include "dating/date/SweetDatePanel.h"
#include "dating/date/SweetDatePanelData.h"
#include "dating/tables/DateEventModel.h"

#include "core/time/TimeManager.h"
#include "localserver/LocalServerState.h"
#include "navigation/MainMapModel.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/DateEventActived.h"
#include "protocol/SprotoType/DateEventData.h"
#include "protocol/SprotoType/PCanDate.h"
#include "protocol/SprotoType/PDateEvent.h"
#include "protocol/SprotoType/PGetDateEvents.h"
#include "protocol/SprotoType/PlayerData.h"
#include "tables/ConstDataModel.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace norvane {
namespace {

using namespace Norvane;

TEST(DatingEndToEndTest, TheSampleInvitationBooksTheChosenHourOfTomorrow) {
    EndToEnd e2e;
    // A love value in the band that never refuses, so the answer is the acceptance.
    e2e.server().WithState([](LocalServerState& s) {
        for (auto& c : *s.player->characters())
            if (c->id() == 1) c->set_cp_rp(400);
    });
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    ASSERT_TRUE(e2e.StepUntil([&] { return e2e.server().CountOf<SprotoType::PGetDateEvents>() == 4; }, 10));
    ASSERT_TRUE(e2e.StepUntil([] { return !CommonDateEvents::GetDateEventByChrId(1).empty(); }, 10));
    EXPECT_EQ(CommonDateEvents::GetDateEventByChrId(1).size(), 2u) << "a memorial day and a booked date";

    // The permission for tomorrow, then the player as the sweetheart page opens it.
    const TimeObj tomorrow(TimeObj(TimeManager::GetUtcTime()), 1);
    const std::int64_t midnight =
        TimeManager::ConvertDateTimeInt(*DateTime::FromCivil(tomorrow.year, tomorrow.month, tomorrow.day));
    std::vector<int> actived;
    CommonDateEvents::RequestCanDate(1, midnight, [&](const CommonDateEvents::ActivedList& list) {
        for (const auto& a : list) actived.push_back(a->id());
        auto data = std::make_shared<SweetDatePanelData>();
        data->m_SPDialogMsgBody.Id = ConstDataModel::Instance().GetIntById(SweetDatePanelData::kInvitationConstBase + 1);
        data->chrId = 1;
        data->timeObj = TimeObj(tomorrow.year, tomorrow.month, tomorrow.day, 0, 0, 0);
        data->activedLst = list;
        UIMgr::OpenPanel<SweetDatePanel>(UILevel::Level2, data);
    });
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<SweetDatePanel>() != nullptr; }, 10));
    EXPECT_EQ(actived, (std::vector<int>{106}));
    EXPECT_EQ(e2e.server().LastRequest<SprotoType::PCanDate>()->event_time(), midnight);

    std::string out = e2e.Run("step 3");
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

    // The server's push files the booked date on tomorrow.
    ASSERT_TRUE(e2e.StepUntil([&] { return CommonDateEvents::GetDateEventByChrId(1).size() == 3; }, 5));
    const auto day = CommonDateEvents::GetDateByDay(1, tomorrow.year, tomorrow.month, tomorrow.day);
    ASSERT_EQ(day.size(), 1u);
    EXPECT_EQ(day[0]->event_type(), 4);
    EXPECT_EQ(day[0]->event_data_id(), event);
}

}  // namespace
}  // namespace norvane
