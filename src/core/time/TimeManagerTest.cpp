/*
 * Checks the server-aligned clock, its date conversions and its scene names in a test world whose
 * real time is set by hand. Sync supplies a server time with its moment of receipt and UseDayParts
 * supplies the three starting hours; the tests then compare what TimeManager's static calls
 * return. A later Sync or UseDayParts within a test replaces the earlier one, so the order of the
 * steps matters.
 */
#include "core/time/TimeManager.h"

#include "core/boot/ConstantIntsTestSupport.h"
#include "core/boot/CoreConstants.h"
#include "testkit/WorldTest.h"

#include <string>

namespace Norvane {
namespace {

class TimeManagerTest : public testkit::WorldTest {
protected:
    // Stores server time t as received at real time `at`, and moves the clock to `now`.
    void Sync(std::int64_t t, double at, double now) {
        // The world's clock stands at `at` while the time is stored, so the receipt moment agrees
        // with real time; moving it to `now` then lets now - at seconds pass since the sync.
        world.clock().SetNow(at);
        TimeManager::SetServerTime(t, at);
        world.clock().SetNow(now);
    }
    void UseDayParts(int day, int dusk, int night) {
        // Ids other than the three get nullopt, the answer for a constant the table lacks.
        StandConstantInts([=](int id) -> std::optional<int> {
            if (id == CoreConstants::DayStartHour) return day;
            if (id == CoreConstants::DuskStartHour) return dusk;
            if (id == CoreConstants::NightStartHour) return night;
            return std::nullopt;
        });
    }
};

TEST_F(TimeManagerTest, CurrentTimeRunsOnRealTimeSinceTheLastSync) {
    EXPECT_EQ(TimeManager::ServerTime(), 0);
    world.clock().SetNow(42.7);
    EXPECT_EQ(TimeManager::CurrentTime(), 42);  // before any sync: the uptime

    const std::int64_t T = 1'700'000'000;
    Sync(T, 100.0, 160.9);
    // 60.9 s have passed since the sync and the fraction is dropped, which leaves 60.
    EXPECT_EQ(TimeManager::CurrentTime(), T + 60);
    // Past 2038: the seconds stay 64-bit.
    const std::int64_t far = 4'102'444'800;  // 2100-01-01 00:00:00 UTC
    Sync(far, 200.0, 200.5);
    EXPECT_EQ(TimeManager::CurrentTime(), far);
    EXPECT_EQ(TimeManager::CurrentDateTime().ToString(), "2100-01-01 08:00:00");
    EXPECT_EQ(TimeManager::GetUtcTime(), TimeManager::CurrentDateTime());
}

TEST_F(TimeManagerTest, ServerZoneConversions) {
    EXPECT_EQ(TimeManager::ServerTimeZoneBaseTime(), 28800);
    EXPECT_EQ(TimeManager::GetCurrentDateTime(0).ToString(), "1970-01-01 08:00:00");
    EXPECT_EQ(TimeManager::ConvertDateTimeInt(TimeManager::GetCurrentDateTime(0)), 0);
    // GetDate takes its fields as UTC and answers in the server's zone, so midnight comes back as
    // 08:00. FromCivil below leaves its fields unshifted.
    EXPECT_EQ(TimeManager::GetDate(2020, 1, 1, 0, 0, 0).ToString(), "2020-01-01 08:00:00");
    // 1 August 2021 was a Sunday, slot 6 of a week whose slot 0 is Monday.
    EXPECT_EQ(TimeManager::GetIndexOfFirstSlotInMonth(2021, 8), 6);

    // 2021-08-15 23:30:00 in the server zone.
    std::int64_t t = TimeManager::ConvertDateTimeInt(*DateTime::FromCivil(2021, 8, 15, 23, 30, 0));
    Sync(t, 10.0, 10.0);
    EXPECT_EQ(TimeManager::GetCurrentDayByMonth(), 15);
    // 90061 = 86400 + 3600 + 60 + 1, one of each unit. Hours is what remains after whole days,
    // while TotalHours spans everything: 24 + 1.
    DateDiff d = TimeManager::GetDeltaDate(t + 90061);
    EXPECT_EQ(d.TotalDays, 1);
    EXPECT_EQ(d.Hours, 1);
    EXPECT_EQ(d.Minutes, 1);
    EXPECT_EQ(d.Seconds, 1);
    EXPECT_EQ(d.TotalHours, 25);
    // A moment already past gives a zero span, not a negative one.
    EXPECT_EQ(TimeManager::GetDeltaDate(t - 5).TotalSeconds, 0);
}

TEST_F(TimeManagerTest, PartsOfTheDayFromTheConstants) {
    // Night wraps past midnight: hour 5 lies before the day start at 6 and gives 3, as 19 and 23
    // do. A starting hour belongs to the part it opens.
    UseDayParts(6, 17, 19);
    struct Case {
        int hour;
        int part;
        const char* room;
        const char* cafe;
    } cases[] = {
        {5, 3, "Indoor_01_night", "Indoor_Cafe_night"}, {6, 1, "Indoor_01_day", "Indoor_Cafe_day"},
        {16, 1, "Indoor_01_day", "Indoor_Cafe_day"},    {17, 2, "Indoor_01_dusk", "Indoor_Cafe_dusk"},
        {18, 2, "Indoor_01_dusk", "Indoor_Cafe_dusk"},  {19, 3, "Indoor_01_night", "Indoor_Cafe_night"},
        {23, 3, "Indoor_01_night", "Indoor_Cafe_night"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeManager::GetTimePart(c.hour), c.part) << c.hour;
        EXPECT_EQ(TimeManager::GetRoomScene(1, c.hour), c.room) << c.hour;
        EXPECT_EQ(TimeManager::GetCoffeeScene(c.hour), c.cafe) << c.hour;
    }
    // The constants are read at every call.
    UseDayParts(8, 12, 20);
    // Under the earlier hours 7 and 12 would both give 1, so these answers prove the new hours are
    // in use.
    EXPECT_EQ(TimeManager::GetTimePart(7), 3);
    EXPECT_EQ(TimeManager::GetTimePart(12), 2);

    // Current hour: 2021-08-15 17:59:59 in the server zone.
    UseDayParts(6, 17, 19);
    std::int64_t t = TimeManager::ConvertDateTimeInt(*DateTime::FromCivil(2021, 8, 15, 17, 59, 59));
    Sync(t, 1.0, 1.0);
    EXPECT_EQ(TimeManager::GetCurTimePart(), 2);
    EXPECT_EQ(TimeManager::GetCurrentScene(3), "Indoor_03_dusk");
    EXPECT_EQ(TimeManager::GetCoffeeScene(), "Indoor_Cafe_dusk");
    world.clock().Advance(1.0);  // 18:00:00
    EXPECT_EQ(TimeManager::GetCurTimePart(), 2);
    world.clock().Advance(3599.0);  // 18:59:59
    EXPECT_EQ(TimeManager::GetCurTimePart(), 2);
    world.clock().Advance(1.0);  // 19:00:00 is night
    EXPECT_EQ(TimeManager::GetCurTimePart(), 3);
}

TEST_F(TimeManagerTest, WithoutTheTableTheDefaultHoursHold) {
    EXPECT_EQ(TimeManager::GetTimePart(6), 1);
    EXPECT_EQ(TimeManager::GetTimePart(17), 2);
    EXPECT_EQ(TimeManager::GetTimePart(19), 3);
    StandConstantInts([](int) -> std::optional<int> { return std::nullopt; });
    EXPECT_EQ(TimeManager::GetTimePart(5), 3);
}

TEST_F(TimeManagerTest, TheClockSurvivesTheManagersTeardown) {
    TimeManager* m = TimeManager::Instance();
    ASSERT_NE(m, nullptr);
    m->Init();
    Sync(1000, 5.0, 7.0);
    m->UnInit();
    ComponentSingletonProperty<TimeManager>::Dispose();
    // Dispose destroys the object at the end of the frame, so one frame must run before the state
    // is read.
    world.StepFrames(1);
    EXPECT_EQ(TimeManager::ServerTime(), 1000);
    EXPECT_EQ(TimeManager::CurrentTime(), 1002);
}

}  // namespace
}  // namespace Norvane
