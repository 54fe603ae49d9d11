/*
 * Checks the ServerCalendar conversions, DateDiff through GetDeltaDate, and the JSON form of a
 * date. Most tests walk a table of cases and name the current one with SCOPED_TRACE, so a failure
 * shows its row. Expected dates are in the default zone, 28800 s ahead of UTC, unless an offset is
 * passed. The shared fixture captures the log, because several fallbacks can be told from a normal
 * result only by their warning.
 */
#include "core/time/ServerCalendar.h"

#include "core/time/SerializebleDateTime.h"
#include "engine/Log.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <limits>

namespace Norvane {
namespace {

class ServerCalendarTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetConsole(false);
        Engine::Log::SetLevel(Engine::LogLevel::Info);
        // Lines captured by an earlier test could satisfy this test's log checks, so they are
        // cleared before capture starts.
        Engine::Log::ClearCaptured();
        Engine::Log::StartCapture();
    }
    void TearDown() override { Engine::Log::StopCapture(); }
};

TEST_F(ServerCalendarTest, ServerSecondsBecomeServerZoneDatesAndBack) {
    struct Case {
        int64_t seconds;
        const char* date;
    };
    // The rows sit on edges: both sides of a server midnight (57599 and 57600), a leap day, the
    // step past 32 bits, and the calendar's last second, reached 28800 s early because of the
    // offset.
    const Case cases[] = {
        {0, "1970-01-01 08:00:00"},
        {-28800, "1970-01-01 00:00:00"},
        {57599, "1970-01-01 23:59:59"},
        {57600, "1970-01-02 00:00:00"},             // the server day turns at 16:00 UTC
        {951782400, "2000-02-29 08:00:00"},         // leap day of a century leap year
        {2147483647, "2038-01-19 11:14:07"},        // the last 32-bit second
        {2147483648LL, "2038-01-19 11:14:08"},      // and past it
        {4102444800LL, "2100-01-01 08:00:00"},
        {253402300799LL - 28800, "9999-12-31 23:59:59"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        const DateTime date = ServerCalendar::GetCurrentDateTime(c.seconds);
        EXPECT_EQ(date.ToString(), c.date);
        // Converting back must give the same second, which holds the two directions to one offset.
        EXPECT_EQ(ServerCalendar::ConvertDateTimeInt(date), c.seconds);
    }
    // Another zone offset, and a stored offset below 1 meaning the default.
    EXPECT_EQ(ServerCalendar::GetCurrentDateTime(0, 3600).ToString(), "1970-01-01 01:00:00");
    // An offset of 0 does not mean UTC here; it selects the default.
    EXPECT_EQ(ServerCalendar::GetCurrentDateTime(0, 0).ToString(), "1970-01-01 08:00:00");
    EXPECT_EQ(ServerCalendar::ServerTimeZoneBaseTime(-5), 28800);
    EXPECT_EQ(ServerCalendar::ServerTimeZoneBaseTime(3600), 3600);
}

TEST_F(ServerCalendarTest, DayNumbersTurnAtTheZonesMidnight) {
    // 2026-12-05 12:00:00 in the server's zone.
    constexpr int64_t kNoon = 1796443200;
    // kNoon plus 28800 is 20792.5 days, so it is noon of day 20792, and adding 12 hours reaches
    // the next midnight.
    constexpr int64_t kDay = ServerCalendar::DaySeconds;
    struct Case {
        const char* name;
        int64_t time;
        int64_t day;
        const char* shown;
    } cases[] = {
        {"noon", kNoon, 20792, "2026-12-05 12:00:00"},
        {"the last second of the day", kNoon + 12 * 3600 - 1, 20792, "2026-12-05 23:59:59"},
        {"midnight (16:00 UTC)", kNoon + 12 * 3600, 20793, "2026-12-06 00:00:00"},
        {"the new year", kNoon + 26 * kDay + 12 * 3600, 20819, "2027-01-01 00:00:00"},
        {"before 1970 in UTC, the zone's first day", -1, 0, "1970-01-01 07:59:59"},
        {"the zone's last second of 1969", -28801, -1, "1969-12-31 23:59:59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ServerCalendar::GetCurrentDateTime(c.time).ToString(), c.shown);
        EXPECT_EQ(ServerCalendar::DayNumber(c.time), c.day);
        // Together with the next check this places the time in the half-open span from its day's
        // start to the following day's start.
        EXPECT_LE(ServerCalendar::StartOfDay(c.day), c.time);
        EXPECT_GT(ServerCalendar::StartOfDay(c.day + 1), c.time);
    }
    EXPECT_EQ(ServerCalendar::StartOfDay(20793), kNoon + 12 * 3600);
    // Another zone turns its days at its own midnight.
    EXPECT_EQ(ServerCalendar::DayNumber(-3601, 3600), -1);
    // Day 0 begins at -3600 in this zone, one second after the time that counted as day -1 above.
    EXPECT_EQ(ServerCalendar::StartOfDay(0, 3600), -3600);
}

TEST_F(ServerCalendarTest, HostileServerTimesClampToTheCalendarWithoutOverflow) {
    const auto max = std::numeric_limits<int64_t>::max();
    const auto min = std::numeric_limits<int64_t>::min();
    EXPECT_EQ(ServerCalendar::GetCurrentDateTime(max).ToString(), "9999-12-31 23:59:59");
    EXPECT_EQ(ServerCalendar::GetCurrentDateTime(min).ToString(), "0001-01-01 00:00:00");
    EXPECT_TRUE(Engine::Log::CapturedContains("past the calendar's end"));
    // The true difference is about twice the 64-bit maximum, so it must saturate and not wrap to a
    // negative number.
    EXPECT_EQ(ServerCalendar::GetDeltaDate(max, min).TotalSeconds, max);
    EXPECT_EQ(ServerCalendar::GetDeltaDate(min, max).TotalSeconds, 0);
}

TEST_F(ServerCalendarTest, GetDateMovesUtcFieldsIntoTheServerZone) {
    EXPECT_EQ(ServerCalendar::GetDate(2020, 1, 1, 0, 0, 0).ToString(), "2020-01-01 08:00:00");
    // 20:30 plus 8 hours crosses midnight, and with it the month and the year.
    EXPECT_EQ(ServerCalendar::GetDate(2020, 12, 31, 20, 30, 0).ToString(), "2021-01-01 04:30:00");
    // Fields naming no date give the epoch and a log line.
    for (auto [y, m, d] : {std::tuple{2021, 2, 29}, {2020, 13, 1}, {2020, 0, 1}, {0, 1, 1}}) {
        // The fallback is the plain epoch at 00:00; the zone offset is not added to it.
        EXPECT_EQ(ServerCalendar::GetDate(y, m, d, 0, 0, 0), ServerCalendar::UTCZero());
    }
    EXPECT_TRUE(Engine::Log::CapturedContains("No such date"));
}

TEST_F(ServerCalendarTest, CurrentTimeAddsWholeElapsedSeconds) {
    // 60.9 seconds have passed and only the 60 whole ones count.
    EXPECT_EQ(ServerCalendar::CurrentTime(1'600'000'000, 100.0, 160.9), 1'600'000'060);
    EXPECT_EQ(ServerCalendar::CurrentTime(1'600'000'000, 100.0, 100.0), 1'600'000'000);
    EXPECT_EQ(ServerCalendar::CurrentTime(0, 0.0, 3.99), 3);             // before the first heartbeat
    EXPECT_EQ(ServerCalendar::CurrentTime(5'000'000'000LL, 10.0, 9.5), 5'000'000'000LL);  // toward zero
}

TEST_F(ServerCalendarTest, DeltaDateSplitsASpanIntoTotalsAndParts) {
    struct Case {
        int64_t target, now;
        int64_t totalDays, totalHours, totalSeconds;
        int days, hours, minutes, seconds;
    };
    // 90061 is 86400 + 3600 + 60 + 1, so each part is 1. The 400-day row shows Days wrapping at
    // 365 while TotalDays does not.
    const Case cases[] = {
        {90061, 0, 1, 25, 90061, 1, 1, 1, 1},
        {100, 200, 0, 0, 0, 0, 0, 0, 0},                  // already past
        {200, 200, 0, 0, 0, 0, 0, 0, 0},
        {400LL * 86400, 0, 400, 9600, 400LL * 86400, 35, 0, 0, 0},
        {5'000'000'000LL, 0, 57870, 1388888, 5'000'000'000LL, 200, 8, 53, 20},  // beyond 32 bits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        const DateDiff d = ServerCalendar::GetDeltaDate(c.target, c.now);
        EXPECT_EQ(d.TotalDays, c.totalDays);
        EXPECT_EQ(d.TotalHours, c.totalHours);
        EXPECT_EQ(d.TotalSeconds, c.totalSeconds);
        // Total minutes follow from the seconds, so the table has no column for them.
        EXPECT_EQ(d.TotalMinutes, c.totalSeconds / 60);
        EXPECT_EQ(d._ticks, c.totalSeconds);
        EXPECT_EQ(std::tuple(d.Days, d.Hours, d.Minutes, d.Seconds),
                  std::tuple(c.days, c.hours, c.minutes, c.seconds));
    }
    // GetDeltaDate never passes a negative count on, so the constructor's own floor is tested
    // directly.
    EXPECT_EQ(DateDiff(-5).TotalSeconds, 0);
}

TEST_F(ServerCalendarTest, WeekdaysAndMonthGrid) {
    EXPECT_EQ(ServerCalendar::GetDayOfWeek(2021, 8, 1), 0);  // a Sunday
    EXPECT_EQ(ServerCalendar::GetIndexOfFirstSlotInMonth(2021, 8), 6);
    // With the Sunday month above, this covers both ends of the grid, columns 6 and 0.
    EXPECT_EQ(ServerCalendar::GetIndexOfFirstSlotInMonth(2021, 11), 0);  // a Monday
    EXPECT_EQ(ServerCalendar::GetIndexOfFirstSlotInMonth(2024, 2), 3);   // a Thursday
    EXPECT_EQ(ServerCalendar::GetDayOfWeek(1970, 1, 1), 4);
    const char* cn[] = {"日", "一", "二", "三", "四", "五", "六"};
    for (int d = 0; d < 7; ++d) EXPECT_EQ(ServerCalendar::GetDayOfWeekCn(d), cn[d]);
    // Numbers outside 0 to 6 share Monday's text instead of failing.
    EXPECT_EQ(ServerCalendar::GetDayOfWeekCn(7), "一");
    EXPECT_EQ(ServerCalendar::GetDayOfWeekCn(-1), "一");
}

TEST_F(ServerCalendarTest, PartsOfTheDayAndSceneNames) {
    const DayPartHours hours{6, 17, 19};
    // Each start hour is paired with the hour before it (5 and 6, 16 and 17, 18 and 19), so a
    // wrong comparison at a boundary shows up; 0 and 23 check that night spans midnight.
    const std::pair<int, int> parts[] = {{0, 3}, {5, 3}, {6, 1}, {16, 1}, {17, 2}, {18, 2}, {19, 3}, {23, 3}};
    for (auto [hour, part] : parts) EXPECT_EQ(ServerCalendar::GetTimePart(hour, hours), part) << hour;
    EXPECT_EQ(ServerCalendar::GetRoomScene(1, 6, hours), "Indoor_01_day");
    EXPECT_EQ(ServerCalendar::GetRoomScene(3, 17, hours), "Indoor_03_dusk");
    // Hour 2 comes before the day's start, so it takes the night scene.
    EXPECT_EQ(ServerCalendar::GetRoomScene(2, 2, hours), "Indoor_02_night");
    EXPECT_EQ(ServerCalendar::GetCoffeeScene(12, hours), "Indoor_Cafe_day");
    EXPECT_EQ(ServerCalendar::GetCoffeeScene(18, hours), "Indoor_Cafe_dusk");
    EXPECT_EQ(ServerCalendar::GetCoffeeScene(20, hours), "Indoor_Cafe_night");
}

TEST_F(ServerCalendarTest, SerializableDateRoundTripsThroughItsTickCount) {
    const DateTime date = ServerCalendar::GetDate(2023, 5, 17, 12, 34, 56);
    // The constructor sets only Time; the tick count is filled in during conversion to JSON.
    const nlohmann::json j = SerializebleDateTime(date);
    EXPECT_EQ(j.at("timeInlong").get<int64_t>(), date.Ticks());
    // One member means that Time itself was not written.
    EXPECT_EQ(j.size(), 1u);
    EXPECT_EQ(j.get<SerializebleDateTime>().Time, date);

    // Save bytes that are not a tick count leave the earliest date, logged, and never throw.
    for (const char* bad : {R"({"timeInlong":"x"})", R"({"timeInlong":-1})", R"({"timeInlong":9223372036854775807})",
                            R"({})", R"([1,2])"}) {
        SCOPED_TRACE(bad);
        // Cleared for each input, so the check at the loop's end sees only this input's warning.
        Engine::Log::ClearCaptured();
        // Starting from a real date shows that a failed read replaces the old value and does not
        // leave it in place.
        SerializebleDateTime value(date);
        EXPECT_NO_THROW(nlohmann::json::parse(bad).get_to(value));
        // -1 and the 64-bit maximum are integers but lie outside the calendar, so they are refused
        // by FromTicks; the other inputs hold no integer count at all.
        EXPECT_EQ(value.Time, DateTime());
        EXPECT_FALSE(Engine::Log::Captured().empty());
    }
}

}  // namespace
}  // namespace Norvane
