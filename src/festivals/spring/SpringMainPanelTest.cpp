// The spring hub: its counts and the three badges from the record, the task and the pack
// replies; the festival red point on close; closing when the festival leaves the event list.
#include "festivals/spring/SpringMainPanel.h"
#include "festivals/spring/SpringTestSupport.h"
#include "engine/ui/Text.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace springtest;

class SpringMainPanelTest : public SpringTest {
protected:
    SpringMainPanel* OpenHub() {
        UIMgr::OpenPanel<SpringMainPanel>(UILevel::Level1);
        world.StepFrames(1);
        EXPECT_TRUE(Settled());
        world.StepFrames(1);
        return UIMgr::GetPanel<SpringMainPanel>();
    }
    static std::shared_ptr<ActivityNewYearData> Record(int fireworks, int coins) {
        auto d = std::make_shared<ActivityNewYearData>();
        d->set_fireworks_count(fireworks);
        d->set_coin_count(coins);
        return d;
    }
};

TEST_F(SpringMainPanelTest, CountsAndBadgesFollowTheRecordTheTasksAndThePacks) {
    struct Case {
        int fireworks;
        std::vector<std::shared_ptr<ActivityNewYearTaskData>> tasks;
        std::vector<std::vector<int32_t>> types;
        std::vector<std::shared_ptr<TopUpActivityData>> packs;
        bool beast, task, pack;
    };
    const std::vector<Case> cases{
        // At the cap; a type-3 id missing from the map is skipped, the type-4 task can be claimed;
        // a paid pack with purchases left lights nothing.
        {10, {Task(401, 1)}, {{}, {}, {999}, {401}}, {Pack(2, 1, 1)}, true, true, false},
        // Below the cap; no task can be claimed; a free pack with a claim left lights the badge.
        {9, {Task(101, 0), Task(201, 2)}, {{101}, {201}}, {Pack(2, 1, 1), Pack(1, 1, 1)}, false, false, true},
        // A free pack with no claim left and an unknown pack light nothing.
        {11, {}, {}, {Pack(1, 0, 1), Pack(77, 5, 5)}, true, false, false},
    };
    SpringMainPanel* hub = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fireworks);
        ServeTasks(c.tasks, c.types);
        ServePacks(c.packs);
        Push(Record(c.fireworks, 42));
        if (!hub) hub = OpenHub();
        ASSERT_NE(hub, nullptr);
        ASSERT_TRUE(Settled());
        world.StepFrames(1);
        EXPECT_EQ(hub->cracker_num()->text(), std::to_string(c.fireworks) + "/10");
        EXPECT_EQ(hub->gold_num()->text(), "42");
        EXPECT_EQ(hub->bubble_text()->text(), "猫说");
        EXPECT_EQ(hub->beast_hint()->activeSelf(), c.beast);
        EXPECT_EQ(hub->task_hint()->activeSelf(), c.task);
        EXPECT_EQ(hub->package_hint()->activeSelf(), c.pack);
    }
}

TEST_F(SpringMainPanelTest, ClosingClearsTheFestivalRedPointOnlyWithNoBadgeLit) {
    for (bool badge : {true, false}) {
        SCOPED_TRACE(badge);
        if (!Marked(RedPointModuleType::ActivityPoint, 17001)) Mark(RedPointModuleType::ActivityPoint, 17001);
        Push(Record(badge ? 10 : 3, 0));
        SpringMainPanel* hub = OpenHub();
        ASSERT_NE(hub, nullptr);
        hub->OnBack();
        world.StepFrames(2);
        EXPECT_EQ(UIMgr::GetPanel<SpringMainPanel>(), nullptr);
        EXPECT_EQ(Marked(RedPointModuleType::ActivityPoint, 17001), badge);
        ASSERT_TRUE(Settled());
    }
}

TEST_F(SpringMainPanelTest, TheHubClosesWithAToastWhenTheFestivalLeavesTheEventList) {
    Push(Record(3, 0));
    ASSERT_NE(OpenHub(), nullptr);
    PushEvents({eventstest::Event(17001, 1)});
    EXPECT_NE(UIMgr::GetPanel<SpringMainPanel>(), nullptr) << "the festival is still open";
    PushEvents({eventstest::Event(17001, -1)});
    EXPECT_EQ(UIMgr::GetPanel<SpringMainPanel>(), nullptr);
    EXPECT_EQ(Count("doc 344"), 1);
}

}  // namespace
}  // namespace Norvane
