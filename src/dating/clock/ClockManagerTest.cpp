// The alarm clock on the device: the stored alarm and its day record, the notification it
// schedules, the start-up check and a fired notification, on a set local clock.
#include "dating/clock/ClockTestSupport.h"

#include "protocol/SprotoType/PGetClockRings.h"
#include "protocol/SprotoType/PSetClockRings.h"
#include "protocol/SprotoType/PUpdateClockRingsData.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace clocktest;

// Every test starts from ClockTest's set-up: 08:00 on 10 March 2027, with no stored alarm and no
// day record, so a record read back was written by the test itself.
class ClockManagerTest : public ClockTest {};

TEST_F(ClockManagerTest, SavingRecordsWhetherTheAlarmMayStillRingTodayAndSchedulesIt) {
    struct Case {
        int hour, minute, second;
        int record;
    };
    // At 08:00: 07:00 has passed (today counts as rung), 09:00 is still to come (yesterday);
    // at 07:00:20 the alarm's own minute counts as past.
    for (const Case& c : {Case{7, 0, 0, 20270310}, Case{9, 0, 0, 20270309}, Case{7, 0, 20, 20270310}}) {
        // The third case alone has seconds, so it saves at 07:00:20 while the first two save at
        // 08:00:00. Its 07:00 alarm is 20 seconds old and gets today's date, 20270310, as the
        // record.
        SetNow(2027, 3, 10, c.hour == 7 && c.second ? 7 : 8, 0, c.second);
        ClockManager::Instance().AddClock(Alarm(c.hour, c.minute, true));
        EXPECT_EQ(Record(), c.record) << c.hour << ":" << c.second;
    }
    // The three saves replace one another, so what is read back is the last case, 07:00.
    auto stored = ClockManager::Instance().GetClock();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->time.Hour(), 7);
    EXPECT_EQ(stored->sound, 1001);
    EXPECT_TRUE(stored->repeat);
    const auto& calls = host->calls();
    // The three saves schedule one notification apiece and the host keeps them all in call order.
    // The search runs backwards to get the latest, which belongs to the 07:00 alarm read back
    // above.
    auto last = std::find_if(calls.rbegin(), calls.rend(), [](const auto& c) { return c.method == "addNotification"; });
    ASSERT_NE(last, calls.rend());
    EXPECT_EQ(last->Int(0), 1);
    EXPECT_EQ(last->Text(1), "沈川");
    EXPECT_EQ(last->Text(2), "早安");
    EXPECT_EQ(last->Text(3), "ring_a");
    EXPECT_EQ(last->Int(4), 7);
    EXPECT_EQ(last->Int(5), 0);
    // Each save first takes the old alarm's notification away.
    EXPECT_EQ(HostCalls("removeNotification").size(), 3u);
}

TEST_F(ClockManagerTest, TheStartUpCheckRingsAPassedAlarmOnceADay) {
    // Set at 08:00 for 09:00, the game starts again at 10:00: it rings and records today.
    ClockManager::Instance().AddClock(Alarm(9, 0, true));
    // Saving at 08:00 for 09:00 left the record at 20270309. At 10:00 the time has passed and
    // today does not count as rung yet, so the check has to ring.
    SetNow(2027, 3, 10, 10, 0);
    ClockManager::Instance().Init();
    ASSERT_NE(Ringing(), nullptr);
    EXPECT_EQ(Record(), 20270310);
    EXPECT_EQ(HostCalls("playClockSound"), std::vector<std::string>{"ring_a"});
    // The cover click stops the sound and closes the panel; the step of one second lets the
    // closing finish before the panel is looked for again.
    Ringing()->OncoverClick();
    world.Step(1);
    EXPECT_EQ(Ringing(), nullptr);
    EXPECT_EQ(HostCalls("stopClockSound").size(), 1u);
    // Started again the same day: silent. Set for 07:00 at 08:00: silent too.
    ClockManager::Instance().Init();
    // The screen opened within Init in the first check above, so looking straight after Init, with
    // no step between, is enough to show that nothing opened.
    EXPECT_EQ(Ringing(), nullptr);
    // On a new day yesterday's record would let the alarm ring. The save at 08:00 for 07:00 writes
    // 20270311 first, and that keeps the next check silent.
    SetNow(2027, 3, 11, 8, 0);
    ClockManager::Instance().AddClock(Alarm(7, 0, true));
    ClockManager::Instance().Init();
    EXPECT_EQ(Ringing(), nullptr);
}

// The alarm is set for 07:00 and has passed at each check, so the day record alone decides whether
// it rings.
TEST_F(ClockManagerTest, TheDayRecordHoldsTheWholeDateAndStillReadsTheDayOfMonth) {
    ClockManager::Instance().AddClock(Alarm(7, 0, true));
    // A record of 5 April (either form) on 5 May at 08:00.
    SetNow(2027, 5, 5, 8, 0);
    // The whole date 20270405 differs from 20270505 although both are the 5th. Comparing just the
    // day of the month would keep the alarm silent here.
    Engine::Preferences::SetInt(LocalSaveTag::CLOCK_DAY_RECORD, 20270405);
    ClockManager::Instance().Init();
    EXPECT_NE(Ringing(), nullptr) << "a record of another month does not block today";
    Ringing()->CloseSelf(false);
    world.StepFrames(2);
    // The ringing above counted as today, so the record is overwritten with the older form. 5
    // matches the 5th of May, hence no ringing.
    Engine::Preferences::SetInt(LocalSaveTag::CLOCK_DAY_RECORD, 5);
    ClockManager::Instance().Init();
    EXPECT_EQ(Ringing(), nullptr) << "the older form is a day of the month";
}

// The alarm is for 07:05 and the clock stands at 08:00: a fired notification rings whatever the
// time is, unlike the start-up check.
TEST_F(ClockManagerTest, AOneTimeAlarmGoesBeforeItsScreenOpensAndOtherNotificationsAreIgnored) {
    ClockManager::Instance().AddClock(Alarm(7, 5, false));
    host->Post("OnNotification", "2");
    world.StepFrames(2);
    EXPECT_EQ(Ringing(), nullptr);
    host->Post("OnNotification", "1");
    world.StepFrames(2);
    ASSERT_NE(Ringing(), nullptr);
    // The stored alarm is gone while its screen is open, so the panel has to show the setting
    // carried in its own data. The checks below read the time and ring name from there.
    EXPECT_FALSE(ClockManager::Instance().GetClock()) << "removed as it rings";
    ASSERT_TRUE(Ringing()->data()->setting);
    EXPECT_EQ(Ringing()->data()->setting->time.Minute(), 5);
    EXPECT_EQ(Engine::Find<Engine::Text>(Ringing()->gameObject(), "clock_time")->text(), "07:05");
    EXPECT_EQ(Engine::Find<Engine::Text>(Ringing()->gameObject(), "ring_name")->text(), "早安");
    Ringing()->CloseSelf(false);
    world.StepFrames(2);
    // Without an alarm a notification opens nothing.
    host->Post("OnNotification", "1");
    world.StepFrames(2);
    EXPECT_EQ(Ringing(), nullptr);
}

// This text is valid JSON but lacks type, sound and repeat, and its time is no date, so it covers
// a setting that parses as JSON and still is not an alarm.
TEST_F(ClockManagerTest, AnUnreadableStoredAlarmIsNoAlarmAndIsCleared) {
    Engine::Preferences::SetString(LocalSaveTag::CLOCK_SETTING, "{\"charId\":1,\"time\":\"yesterday\"}");
    EXPECT_FALSE(ClockManager::Instance().GetClock());
    // The second argument is the fallback for an absent key. Getting something else back shows
    // that the unreadable text was overwritten.
    EXPECT_EQ(Engine::Preferences::GetString(LocalSaveTag::CLOCK_SETTING, "x"), "");
    // The written form reads back.
    auto back = ClockSetting::FromString(Alarm(23, 59, false).ToString());
    ASSERT_TRUE(back);
    // The date survives the round trip along with the time of day; Alarm dates its settings 10
    // March 2027.
    EXPECT_EQ(back->time, *DateTime::FromCivil(2027, 3, 10, 23, 59));
    // The blank after the colon comes from the indented dump, so this also pins the layout of the
    // stored text.
    EXPECT_NE(Alarm(23, 59, false).ToString().find("\"time\": \"2027-03-10T23:59:00\""), std::string::npos);
}

TEST_F(ClockManagerTest, TheUnlockedRingsComeAtLoginAndByPushAndASavedAlarmIsReported) {
    server.SetHandler(Protocol::PGetClockRings::Tag, [](const testkit::FakeGameServer::Request&) {
        auto rsp = std::make_shared<SprotoType::PGetClockRings::response>();
        rsp->set_result(0);
        rsp->set_rings(std::make_shared<std::vector<int>>(std::vector<int>{1001, 1002}));
        return testkit::FakeGameServer::Reply{rsp, 0, {}};
    });
    EXPECT_TRUE(CommonClockRings::GetUnlockRings().empty());
    CommonClockRings::RequestGetClockRings(*common);
    // The answer comes through the fake server, so the list fills some time after the request and
    // the test pumps until both rings are there.
    ASSERT_TRUE(PumpUntil([] { return CommonClockRings::GetUnlockRings().size() == 2; }));
    auto push = std::make_shared<SprotoType::PUpdateClockRingsData::request>();
    push->set_data(std::make_shared<std::vector<int>>(std::vector<int>{1003}));
    CommonClockRings::OnUpdateClockRingsData(*common, push);
    // A push replaces the list: 1001 and 1002 from the login answer are gone and 1003 alone is
    // left.
    EXPECT_EQ(CommonClockRings::GetUnlockRings(), std::vector<int>{1003});

    CommonClockRings::RequestSetClockRings(Alarm(7, 30, true));
    // The login request was received earlier, so waiting for any request would not do; the newest
    // one must carry the tag of the saved alarm.
    ASSERT_TRUE(PumpUntil([&] { return !server.Received().empty() && server.Received().back().tag == Protocol::PSetClockRings::Tag; }));
    auto req = std::dynamic_pointer_cast<SprotoType::PSetClockRings::request>(server.Received().back().record);
    EXPECT_EQ(req->chr(), 1);
    EXPECT_TRUE(req->loop());
    EXPECT_EQ(req->rings_id(), 1001);
    // The server gets the date and time with a blank between them, while the stored JSON text has
    // a T there.
    EXPECT_EQ(req->time(), "2027-03-10 07:30:00");
}

}  // namespace
}  // namespace Norvane
