// The fireworks pop-up: the countdown against the server clock, the cap mark, the counts that
// follow the record's pushes, the purchase sent without a client-side check, and closing when
// the festival ends.
#include "festivals/spring/SpringCrackerPanel.h"
#include "festivals/spring/SpringTestSupport.h"
#include "core/time/TimeManager.h"
#include "engine/Time.h"
#include "protocol/SprotoType/PActivityNewYearBuyFireworks.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace springtest;

constexpr std::int64_t kNow = 1700000000;

class SpringCrackerPanelTest : public SpringTest {
protected:
    // The base set-up runs first, then the server clock is tied to kNow at the current real time.
    // A target of kNow + n therefore leaves n seconds at the start of a test, and stepping the
    // world moves the server time along.
    void SetUp() override {
        SpringTest::SetUp();
        TimeManager::SetServerTime(kNow, Engine::Time::realtimeSinceStartup());
    }
    // The last argument is an absolute server time, not a duration, which is why the tests pass
    // kNow plus an offset.
    static std::shared_ptr<ActivityNewYearData> Record(int fireworks, int left, std::int64_t cd) {
        auto d = std::make_shared<ActivityNewYearData>();
        d->set_fireworks_count(fireworks);
        d->set_fireworks_left_count(left);
        d->set_fireworks_cd(cd);
        return d;
    }
    SpringCrackerPanel* Open() {
        UIMgr::OpenPanel("SpringCrackerPanel", UILevel::Level2);
        world.StepFrames(1);
        return UIMgr::GetPanel<SpringCrackerPanel>();
    }
};

TEST_F(SpringCrackerPanelTest, CountdownLineShowsHoursOfTheDayAndStopsAtZero) {
    // 3723 is 1 * 3600 + 2 * 60 + 3, hence 01:02:03. Adding a whole day of 86400 must give the
    // same line.
    const struct {
        std::int64_t seconds;
        const char* line;
    } cases[] = {
        {3723, "1、01:02:03后获得"},
        {86400 + 3723, "1、01:02:03后获得"},  // days are not shown
        {59, "1、00:00:59后获得"},
        {0, "1、00:00:00后获得"},
        {-5, "1、00:00:00后获得"},  // past the target: no negative parts
    };
    for (const auto& c : cases) EXPECT_EQ(SpringCrackerPanel::CountdownLine(c.seconds), c.line) << c.seconds;
}

TEST_F(SpringCrackerPanelTest, ShowsTheSettingsAndCountsAndFollowsThePushes) {
    Push(Record(3, 4, kNow + 3723));
    SpringCrackerPanel* p = Open();
    ASSERT_NE(p, nullptr);
    // The pushed record sets only the count, the purchases left and the target, so these three
    // numbers have to come from the festival settings.
    EXPECT_EQ(p->countdown_num()->text(), "1");
    EXPECT_EQ(p->consume_num()->text(), "50");
    EXPECT_EQ(p->reward_num()->text(), "5");
    EXPECT_EQ(p->last_time()->text(), "今日剩余购买次数：4");
    EXPECT_EQ(p->countdown_text()->text(), "1、01:02:03后获得");
    EXPECT_TRUE(p->countdown_text()->gameObject()->activeSelf());
    EXPECT_FALSE(p->countdown_finish()->activeSelf());
    world.Step(1.0);
    EXPECT_EQ(p->countdown_text()->text(), "1、01:02:02后获得") << "the line counts down each second";

    // At the cap: the finish mark replaces the line; the new target restarts the countdown.
    Push(Record(10, 0, kNow + 10));
    EXPECT_TRUE(p->countdown_finish()->activeSelf());
    EXPECT_FALSE(p->countdown_text()->gameObject()->activeSelf());
    EXPECT_EQ(p->last_time()->text(), "今日剩余购买次数：0");
    // One second has already been stepped, so the clock stands at kNow + 1 and the target kNow +
    // 10 leaves 9. The line is kept up to date even while its object is hidden behind the finish
    // mark.
    EXPECT_EQ(p->countdown_text()->text(), "1、00:00:09后获得");
    // The clock reaches kNow + 13, three seconds past the target, so this exercises the clamp in
    // the running countdown too.
    world.Step(12.0);
    EXPECT_EQ(p->countdown_text()->text(), "1、00:00:00后获得") << "the countdown stops at zero";

    // No purchases left: the request is still sent; its items are toasted.
    Serve<PActivityNewYearBuyFireworks>([](PActivityNewYearBuyFireworks::response& r) {
        auto item = std::make_shared<ItemData>();
        item->set_item_id(1);
        item->set_count(5);
        r.set_items(eventstest::List(std::vector{item}));
    });
    // Taken just before the tap so that the comparison below counts only the purchase request.
    const std::size_t sent = server.ReceivedCount();
    accounttest::Tap(p->confirm()->gameObject());
    ASSERT_TRUE(Settled());
    EXPECT_EQ(server.ReceivedCount(), sent + 1);
    EXPECT_NE(LastSent<PActivityNewYearBuyFireworks>(), nullptr);
    EXPECT_NE(UIMgr::GetPanel<SpringCrackerPanel>(), nullptr) << "the pop-up stays open";
    accounttest::Tap(p->cancel()->gameObject());
    world.StepFrames(2);
    EXPECT_EQ(UIMgr::GetPanel<SpringCrackerPanel>(), nullptr);
}

TEST_F(SpringCrackerPanelTest, ClosesWithAToastWhenTheFestivalEnds) {
    ASSERT_NE(Open(), nullptr);
    // State 1 comes first to prove that an event list update alone does not close the pop-up. Only
    // the change to -1 does, with a single toast.
    PushEvents({eventstest::Event(17001, 1)});
    EXPECT_NE(UIMgr::GetPanel<SpringCrackerPanel>(), nullptr);
    PushEvents({eventstest::Event(17001, -1)});
    EXPECT_EQ(UIMgr::GetPanel<SpringCrackerPanel>(), nullptr);
    EXPECT_EQ(Count("doc 344"), 1);
}

}  // namespace
}  // namespace Norvane
