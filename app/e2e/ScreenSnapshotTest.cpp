/*
 * Checks when two readings of a screen count as the same although the texts on them carry times.
 * The first test feeds a table of text pairs through Compare, which moves a local clock between
 * the readings and takes an empty result from Differences as agreement. The second builds its
 * snapshots without a clock, from whole listings.
 */
#include "app/testing/ScreenSnapshot.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace Norvane::App {
namespace {

// 2026-12-30 10:00 in the server's zone (UTC+8).
constexpr std::int64_t kMorning = 1798596000;

struct Case {
    const char* what;
    const char* before;
    const char* after;
    std::int64_t elapsed;  // seconds between the two readings
    // True when Differences must come back empty for the pair.
    bool agrees;
};

// One entry read at the morning and again `elapsed` seconds later.
std::string Compare(const Case& c) {
    // Both lambdas hold this variable by reference, so the first entry has to be added before the
    // clock moves on; asked later, the first clock would give the later time too.
    std::int64_t now = kMorning;
    ScreenSnapshot before([&] { return now; });
    before.Add("entry", c.before);
    now += c.elapsed;
    ScreenSnapshot after([&] { return now; });
    after.Add("entry", c.after);
    return Differences(before, after);
}

TEST(ScreenSnapshotTest, TimesShownAreComparedByTheTimeThatPassed) {
    // From 10:00, 3600 seconds stay within the day while 86400 cross one midnight, so day 3 must
    // then read day 4. A countdown at 01:00:00 must read 00:50:00 after 600 seconds.
    const Case cases[] = {
        {"a count kept", "今日剩余次数：3/5", "今日剩余次数：3/5", 600, true},
        {"a count lost", "今日剩余次数：3/5", "今日剩余次数：5/5", 600, false},
        {"a countdown gone down by the time passed", "剩余 01:00:00", "剩余 00:50:00", 600, true},
        {"a countdown started again", "剩余 01:00:00", "剩余 01:00:00", 600, false},
        {"a countdown gone down by too much", "剩余 01:00:00", "剩余 00:40:00", 600, false},
        {"hours left, rounded", "3小时后恢复", "2小时后恢复", 1800, true},
        {"a booked time stays", "约会 18:30", "约会 18:30", 600, true},
        {"a clock moves on", "10:00", "10:10", 600, true},
        {"a clock off by an hour", "10:00", "11:10", 600, false},
        {"the next free dig's wait gone down", "下次免费 01:00:00", "下次免费 00:50:00", 600, true},
        {"the next free dig's wait frozen", "下次免费 01:00:00", "下次免费 01:00:00", 600, false},
        {"a wait no word marks, gone down", "等待 01:00:00", "等待 00:50:00", 600, true},
        {"a wait no word marks, started again", "等待 01:00:00", "等待 02:00:00", 600, false},
        {"the days together within the day", "在一起的第3天", "在一起的第3天", 3600, true},
        {"the days together a day short after a midnight", "在一起的第3天", "在一起的第3天", 86400, false},
        {"the days together after a midnight", "在一起的第3天", "在一起的第4天", 86400, true},
        {"the days together moved within the day", "在一起的第3天", "在一起的第4天", 3600, false},
        {"days left within the day", "活动剩余5天", "活动剩余5天", 3600, true},
        {"a text changed around a time", "剩余 01:00:00", "已结束 00:50:00", 600, false},
    };
    // EXPECT lets the loop go on after a failure, so one run reports each case that fails.
    for (const Case& c : cases) EXPECT_EQ(Compare(c).empty(), c.agrees) << c.what << Compare(c);
}

TEST(ScreenSnapshotTest, WithoutAClockDayCountsMustBeEqualAndHoursAreLeftOut) {
    const std::string listing = "screen Panel\n  text   Panel/days \"在一起的第3天\"\n  text   Panel/left \"剩余 00:05:12\"\n";
    ScreenSnapshot before, after;
    before.AddListing("panel", listing);
    after.AddListing("panel", "screen Panel\n  text   Panel/days \"在一起的第2天\"\n  text   Panel/left \"剩余 00:04:00\"\n");
    // An entry's key is the label, a space and the listed path.
    EXPECT_EQ(before.entries().count("panel Panel/left"), 0u);
    EXPECT_EQ(Differences(before, after), "\n  panel Panel/days: \"在一起的第3天\" -> \"在一起的第2天\"");
}

}  // namespace
}  // namespace Norvane::App
