// The spring festival's tasks: the side tasks' ranking, listing and remaining time, the main
// task's next-day step and locked date, the day signs, claims (only when claimable, reward box
// after a claim, nothing after a refused one), the reward contents pop-up, and closing when the
// festival ends.
#include "core/events/QEventSystem.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "festivals/spring/SpringTaskDetailPanel.h"
#include "festivals/spring/SpringTaskPanel.h"
#include "festivals/spring/SpringTaskSignView.h"
#include "festivals/spring/SpringTaskView.h"
#include "festivals/spring/SpringTestSupport.h"
#include "items/rewards/RewardPanel.h"
#include "protocol/SprotoType/ActivityNewYearTaskItemData.h"
#include "protocol/SprotoType/PGetActivityNewYearTaskReward.h"
#include "ui/panels/UIMgr.h"
#include "ui/widgets/CommonItemView.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace springtest;

std::size_t QueuedRewardBoxes() {
    std::size_t n = 0;
    for (const PopWndParam& p : PopWndManager::Instance()->waiting())
        if (std::dynamic_pointer_cast<RewardPanelData>(p.uiPanelData)) ++n;
    return n;
}

std::shared_ptr<ActivityNewYearTaskData> Needing(int id, int state, int got, int num) {
    auto t = Task(id, state);
    auto item = std::make_shared<ActivityNewYearTaskItemData>();
    item->set_id(1);
    item->set_num(num);
    item->set_got_num(got);
    t->set_req_data(eventstest::List<ActivityNewYearTaskItemData>({item}));
    return t;
}

class SpringTaskTest : public SpringTest {
protected:
    void MoreTables() override {
        // Days 1 to 3 are main tasks, 4 is an exchange task right after them; 101 to 120 side tasks.
        Table("ActivityNewyearTaskTable",
              R"({"id":1,"name":"d1","type":1,"reward":100,"rewardDialogue":-1},)"
              R"({"id":2,"name":"d2","type":1,"timeOn":1767571200,"reward":100,"rewardDialogue":-1},)"
              R"({"id":3,"name":"d3","type":1,"reward":100,"rewardDialogue":-1},)"
              R"({"id":4,"name":"x4","type":2,"reward":100,"rewardDialogue":-1},)"
              R"({"id":101,"name":"a","type":2,"reward":100,"rewardDialogue":-1},)"
              R"({"id":105,"name":"b","type":3,"reward":100},)"
              R"({"id":120,"name":"c","type":4,"requestCount":"已完成{0}次","reward":100},)"
              R"({"id":121,"name":"c2","type":4,"reward":100},)"
              R"({"id":130,"name":"e","type":5,"requestCount":"{0}/7","reward":100},)"
              R"({"id":131,"name":"e2","type":5,"reward":100})");
        Table("RewardTable", R"({"id":100,"itemList":"1&50;2&1000;7&1"})");
        Table("ItemTable", R"({"id":1,"name":"钻石","visible":true},{"id":2,"name":"金币","visible":true},{"id":7,"name":"暗","visible":false})");
    }
    SpringTaskPanel* Open(std::vector<std::shared_ptr<ActivityNewYearTaskData>> tasks, std::vector<std::vector<int32_t>> types) {
        ServeTasks(std::move(tasks), std::move(types));
        events->RequestGetSpringTaskData([](const auto&, const auto&) { UIMgr::OpenPanel("SpringTaskPanel", UILevel::Level2); });
        EXPECT_TRUE(Settled());
        world.StepFrames(1);
        return UIMgr::GetPanel<SpringTaskPanel>();
    }
    static std::vector<std::string> Titles(const SpringTaskPanel& p) {
        std::vector<std::string> out;
        for (SpringTaskView* v : p.Rows()) out.push_back(v->title->text());
        return out;
    }
    static bool On(Engine::GameObject* go) { return go && go->activeSelf(); }
};

TEST_F(SpringTaskTest, SideTasksRankClaimableInProgressClaimedAndListOnlyKnownIds) {
    SpringTaskPanel* p = Open({Task(1, 0), Needing(101, 0, 1, 3), Task(105, 2), Needing(120, 1, 4, 4), Task(121, 1), Task(130, 0),
                               Task(131, 1), Task(999, 1)},
                              {{1}, {101, 999}, {105}, {120, 121}, {130, 131}});
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Titles(*p), (std::vector<std::string>{"c", "a", "e", "b"}))
        << "keys 120, 201, 230, 305; 999 has no row; only the first counting and beast task";
    const auto rows = p->Rows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0]->normal_process->text(), "已完成4次");
    EXPECT_TRUE(rows[0]->normal_submit->gameObject()->activeSelf());
    EXPECT_FALSE(rows[0]->normal_disable->gameObject()->activeSelf());
    EXPECT_TRUE(rows[1]->exchange->activeSelf());
    EXPECT_FALSE(rows[1]->normal->activeSelf());
    EXPECT_EQ(rows[1]->exchange_source_temple->transform()->parent()->childCount(), 2u) << "template and one item";
    EXPECT_TRUE(rows[3]->received->activeSelf());
    EXPECT_FALSE(rows[3]->exchange_button->gameObject()->activeSelf()) << "claimed: no claim button";
}

TEST_F(SpringTaskTest, TheBeastTaskCountsStagesOrTheWholeMapOnceAllAreDone) {
    auto spring = events->GetSpringData();
    spring->set_stage_data(eventstest::List<ActivityNewYearStageData>({Stage(1, 2), Stage(2, 1), Stage(3, 0)}));
    SpringTaskPanel* p = Open({Task(130, 0)}, {{}, {}, {}, {}, {130}});
    ASSERT_EQ(p->Rows().size(), 1u);
    EXPECT_EQ(p->Rows()[0]->normal_process->text(), "2/7");
    spring->set_stage_state(1);
    p->UpdateInfo();
    EXPECT_EQ(p->Rows()[0]->normal_process->text(), "7/7");
}

TEST_F(SpringTaskTest, RemainingTimeInWholeDaysHoursOrMinutes) {
    const long long now = 1'000'000;
    const struct {
        long long ahead;
        const char* text;
    } cases[] = {{30 * 3600, "1天"}, {90 * 60, "1小时"}, {40, "0分钟"}, {0, ""}, {-5, ""}, {3600 + 59 * 60, "1小时"}};
    for (const auto& c : cases) EXPECT_EQ(SpringTaskPanel::RemainingText(now + c.ahead, now), c.text) << c.ahead;
}

TEST_F(SpringTaskTest, AClaimedMainTaskStepsToTheNextDayOnlyWhenThatIsAMainTask) {
    const struct {
        std::vector<std::shared_ptr<ActivityNewYearTaskData>> tasks;
        int first;
        int shown;
        bool received;
    } cases[] = {
        {{Task(1, 2), Task(2, 0)}, 1, 2, false},
        {{Task(1, 2), Task(2, 2)}, 1, 2, true},   // one step only, shown as claimed
        {{Task(3, 2), Task(4, 1)}, 3, 3, true},   // the next id is an exchange task
        {{Task(1, 1)}, 1, 1, false},
    };
    for (const auto& c : cases) {
        SpringTaskPanel* p = Open(c.tasks, {{c.first}});
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->mainTaskId(), c.shown) << c.first;
        EXPECT_EQ(On(p->main_received()), c.received) << c.first;
        EXPECT_EQ(p->main_exchange()->gameObject()->activeSelf(), !c.received) << c.first;
        p->OnBack();
        world.Step(0.5);
    }
}

TEST_F(SpringTaskTest, ALockedMainTaskShowsItsOpeningDateAndSignsFollowTheirStates) {
    SpringTaskPanel* p = Open({Task(1, 2), Task(2, -1), Task(3, 0)}, {{2}});
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(On(p->main_locked()));
    EXPECT_EQ(p->main_locked_text()->text(), "2026/1/5开放");
    const auto signs = p->Signs();
    ASSERT_EQ(signs.size(), 3u);
    EXPECT_EQ(signs[0]->text->text(), "9");
    EXPECT_EQ(signs[0]->text->fontSize(), 38);
    EXPECT_TRUE(signs[0]->selected->activeSelf());
    EXPECT_TRUE(signs[1]->locked->activeSelf());
    EXPECT_EQ(signs[2]->text->text(), "除\n夕");
    EXPECT_FALSE(signs[2]->locked->activeSelf() || signs[2]->selected->activeSelf());
}

TEST_F(SpringTaskTest, ClaimsGoOutOnlyWhenClaimableAndShowTheItems) {
    SpringTaskPanel* p = Open({Needing(1, 1, 3, 3), Task(120, 0)}, {{1}, {}, {}, {120}});
    ASSERT_NE(p, nullptr);
    p->Rows()[0]->normal_disable->Press();
    p->Rows()[0]->normal_submit->Press();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(LastSent<PGetActivityNewYearTaskReward>(), nullptr) << "in progress: nothing sent";

    Serve<PGetActivityNewYearTaskReward>([](PGetActivityNewYearTaskReward::response& r) {
        auto item = std::make_shared<ItemData>();
        item->set_item_id(1);
        item->set_count(5);
        r.set_items(eventstest::List<ItemData>({item}));
    });
    p->main_exchange()->Press();
    ASSERT_TRUE(Settled());
    const auto sent = LastSent<PGetActivityNewYearTaskReward>();
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->id(), 1);
    EXPECT_EQ(QueuedRewardBoxes(), 1u) << "no dialogue: the items at once";
}

TEST_F(SpringTaskTest, ARefusedClaimShowsNothing) {
    SpringTaskPanel* p = Open({Task(1, 1)}, {{1}});
    Refuse<PGetActivityNewYearTaskReward>();
    p->main_exchange()->Press();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(QueuedRewardBoxes(), 0u);
    EXPECT_EQ(p->mainTaskId(), 1);
}

TEST_F(SpringTaskTest, TheRewardPopUpListsTheVisibleItems) {
    SpringTaskPanel* p = Open({Task(1, 1)}, {{1}});
    ASSERT_NE(p, nullptr);
    auto data = std::make_shared<SpringTaskDetailPanelData>();
    data->reward = 100;
    UIMgr::OpenPanel<SpringTaskDetailPanel>(UILevel::Level3, data);
    world.StepFrames(1);
    auto* detail = UIMgr::GetPanel<SpringTaskDetailPanel>();
    ASSERT_NE(detail, nullptr);
    const auto cells = detail->Cells();
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0]->name->text(), "钻石");
    EXPECT_EQ(cells[1]->num->text(), "1000");
    EXPECT_FALSE(cells[2]->gameObject()->activeSelf()) << "an item not visible is hidden";
}

TEST_F(SpringTaskTest, TheFestivalEndingClosesTheScreenWithAToastAndTellsTheHub) {
    int closed = 0;
    auto token = QEventSystem::Subscribe(GameSystemEvents::OnSpringSubPanelClose, [&](int, const EventArgs&) { ++closed; });
    ASSERT_NE(Open({Task(1, 1)}, {{1}}), nullptr);
    PushEvents({});
    world.Step(0.5);
    EXPECT_EQ(UIMgr::GetPanel<SpringTaskPanel>(), nullptr);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Count("doc 344"), 1);
}

}  // namespace
}  // namespace Norvane
