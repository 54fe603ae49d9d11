// The seven-days screen: the day tabs and their locks, the task rows, the spin over the
// unreceived slots with its extra step, the last prize and the final reward.
#include "events/SevenDaysPanel.h"

#include "engine/GameObject.h"
#include "engine/Finder.h"
#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/DailyRewardsTestSupport.h"
#include "events/SevenDaysRewardItem.h"
#include "events/SevenLotteryItem.h"
#include "events/SevenTaskRewardItem.h"
#include "items/ItemsFeature.h"
#include "items/rewards/RewardChoosePanel.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PGetSevenDays1In4.h"
#include "protocol/SprotoType/PGetSevenDaysData.h"
#include "protocol/SprotoType/PGetSevenDaysLottery.h"
#include "protocol/SprotoType/PGetSevenDaysTaskReward.h"
#include "protocol/SprotoType/SevenDaysData.h"
#include "protocol/SprotoType/SevenDaysLotteryData.h"
#include "protocol/SprotoType/SevenDaysTaskData.h"
#include "ui/widgets/TableGroup.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace SprotoType;
using eventstest::List;

// Every draw answers the same word (0: no extra step, 1: the extra step).
class FixedSource : public Engine::RandomSource {
public:
    explicit FixedSource(uint32_t word) : word_(word) {}
    // Seeding is ignored, so the word stays fixed whatever seeds the generator.
    void Seed(uint32_t) override {}
    uint32_t Next() override { return word_; }

private:
    uint32_t word_;
};

// State 1 marks the prize as received; 0 leaves it on the wheel.
std::shared_ptr<SevenDaysLotteryData> Slot(int reward, int state) {
    auto s = std::make_shared<SevenDaysLotteryData>();
    s->set_reward_id(reward);
    s->set_state(state);
    return s;
}

// In these tests state 1 is a task whose reward can be claimed and state 2 one already claimed.
std::shared_ptr<SevenDaysTaskData> Task(int id, int state, int need, int done) {
    auto t = std::make_shared<SevenDaysTaskData>();
    t->set_id(id);
    t->set_state(state);
    t->set_need_value(need);
    t->set_finished_value(done);
    return t;
}

// The defaults give three open days, a score that pays for two spins, and five slots left on the
// wheel: 2, 3, 4, 6 and 7. Tests change just the fields they are about.
struct SevenRecord {
    int openDays = 3;
    int score = 200;
    int cost = 100;
    int final1in4 = 0;
    std::vector<int> received = {0, 1, 5};  // slots already won
    int slots = 8;                          // records sent
};

std::shared_ptr<SevenDaysData> Record(const SevenRecord& r) {
    auto d = std::make_shared<SevenDaysData>();
    d->set_open_days(r.openDays);
    d->set_score(r.score);
    d->set_lottery_cost(r.cost);
    d->set_state_1in4(r.final1in4);
    d->set_item_id_1in4(77);
    d->set_end_time(0);
    std::vector<std::shared_ptr<SevenDaysLotteryData>> slots;
    // Sends records for the first r.slots slots, with reward 6 on even and 1 on odd indices; a
    // smaller count leaves the last slots without a record.
    for (int k = 0; k < r.slots; ++k)
        slots.push_back(Slot(k % 2 ? 1 : 6, std::find(r.received.begin(), r.received.end(), k) != r.received.end() ? 1 : 0));
    d->set_lottery_data(List<SevenDaysLotteryData>(slots));
    // Only the first two tasks of day 1 have server records. Task 13 and the tasks of the other
    // days have none, which lets the rows be tested against the table alone.
    d->set_task_data(List<SevenDaysTaskData>({Task(11, 1, 2, 2), Task(12, 2, 1, 1)}));
    return d;
}

class SevenDaysPanelTest : public eventstest::DailyRewardsTest {
protected:
    // Task ids are the day times ten plus the row, so day 2 holds 21, 22 and 23. The targets are
    // 3, 4 and 5 by row: task 13 without a record shows 5, while task 11 shows the 2 from its
    // record and not the table's 3.
    void WriteRewardTables() override {
        std::string days;
        for (int d = 1; d <= 7; ++d)
            days += std::string(d > 1 ? "," : "") + "{\"id\":" + std::to_string(d) + ",\"activityId\":4001,\"day\":" + std::to_string(d) +
                    ",\"task1\":" + std::to_string(d * 10 + 1) + ",\"task2\":" + std::to_string(d * 10 + 2) +
                    ",\"task3\":" + std::to_string(d * 10 + 3) + "}";
        Table("SevenDaysTable", days);
        std::string tasks;
        for (int d = 1; d <= 7; ++d)
            for (int t = 1; t <= 3; ++t)
                tasks += std::string(tasks.empty() ? "" : ",") + "{\"id\":" + std::to_string(d * 10 + t) + ",\"value\":" +
                         std::to_string(t + 2) + ",\"reward\":" + std::to_string(t == 1 ? 3 : 4) + ",\"desc\":\"任务" +
                         std::to_string(d * 10 + t) + "\",\"days\":" + std::to_string(d) + "}";
        Table("SevenDaysTaskTable", tasks);
    }
    void BeforeInit() override { ItemsFeature::Install(); }
    void TearDown() override {
        // The random source is shared by the whole program, so a fixed one must not outlive its
        // test.
        Engine::Random::ResetSource();
        DailyRewardsTest::TearDown();
    }
    // The data is requested and settled before the panel opens, because InitUI reads the open days
    // and OnShow the rest from the service.
    SevenDaysPanel* Open(const SevenRecord& r = {}) {
        Serve<PGetSevenDaysData>([r](PGetSevenDaysData::response& rsp) { rsp.set_data(Record(r)); });
        Family().RequestSeventData({}, true);
        EXPECT_TRUE(Settled());
        UIMgr::OpenPanel<SevenDaysPanel>(UILevel::Level1);
        world.StepFrames(1);
        return UIMgr::GetPanel<SevenDaysPanel>();
    }
    // The lottery answers slot `won` (1-based) and marks it received.
    void ServeLottery(SevenRecord r, int won) {
        // The record is a copy, so the caller's stays as it was. Received slots count from 0 and
        // the won number from 1: winning 5 marks index 4. The score in the answer is already less
        // the cost, 200 - 100 = 100 by default.
        r.received.push_back(won - 1);
        Serve<PGetSevenDaysLottery>([r, won](PGetSevenDaysLottery::response& rsp) {
            auto item = std::make_shared<ItemData>();
            item->set_item_id(2);
            item->set_count(10);
            rsp.set_items(List<ItemData>({item}));
            rsp.set_slot(won);
            rsp.set_lottery_data(Record(r)->lottery_data());
            rsp.set_score(r.score - r.cost);
        });
    }
    static bool Shown(const Engine::GameObject* go) { return go && go->activeSelf(); }
    static bool Shown(const Engine::Component* c) { return c && c->gameObject()->activeSelf(); }
    // Gives an index only if exactly one slot is lit. None or several give -1, so a highlight left
    // behind on an earlier slot fails the test.
    int Selected(SevenDaysPanel* panel) {
        int which = -1, count = 0;
        for (int k = 0; k < SevenDaysPanel::kSlots; ++k)
            if (panel->lotteryItem(k)->IsSelected()) which = k, ++count;
        return count == 1 ? which : -1;
    }
};

TEST_F(SevenDaysPanelTest, TheOpenDaysClampAndLockTheLaterTabs) {
    struct Case {
        int openDays, day;
    };
    // Besides a normal count, 0 must open day 1 and 9 must stop at day 7. The panel starts on the
    // last open day, and the tabs after it are locked.
    for (const Case& c : {Case{3, 3}, Case{0, 1}, Case{9, 7}}) {
        SevenRecord r;
        r.openDays = c.openDays;
        SevenDaysPanel* panel = Open(r);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->CurrentDay(), c.day) << c.openDays;
        EXPECT_EQ(panel->tableGroup()->activeTable(), c.day - 1) << c.openDays;
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(panel->tableGroup()->tableChilds[static_cast<std::size_t>(i)].tableBtn->Invalid(), i >= c.day) << c.openDays << " " << i;
        UIMgr::ClosePanel<SevenDaysPanel>();
        world.StepFrames(1);
    }
    SevenDaysPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // Tab index 4 is day 5, beyond the three open days. The half second afterwards is longer than
    // the page-turn delay, so a day wrongly accepted would have opened by then.
    panel->tableGroup()->OnTableClick(4);
    world.Step(0.5);
    EXPECT_EQ(panel->CurrentDay(), 3) << "a locked day does not open";
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"doc 267"}));
    panel->tableGroup()->OnTableClick(0);
    // The rows change 0.2 s after the click: at 0.1 s the old day is still there, at 0.3 s the new
    // one is.
    world.Step(0.1);
    EXPECT_EQ(panel->CurrentDay(), 3) << "the page turns first";
    world.Step(0.2);
    EXPECT_EQ(panel->CurrentDay(), 1);
    EXPECT_EQ(panel->taskRow(0)->taskrequire->text(), "2/2 任务11");
}

TEST_F(SevenDaysPanelTest, TaskRowsShowTheirProgressRewardsAndStateMarks) {
    SevenDaysPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // The panel opens on day 3, whose tasks have no records; day 1 has one claimable, one claimed
    // and one unrecorded task. The direct call skips the page-turn delay.
    panel->OpenDay(0);
    SevenDaysRewardItem* claimable = panel->taskRow(0);
    SevenDaysRewardItem* claimed = panel->taskRow(1);
    SevenDaysRewardItem* none = panel->taskRow(2);
    EXPECT_EQ(none->taskrequire->text(), "0/5 任务13") << "no record: the table's target";
    EXPECT_TRUE(Shown(none->notReach.Get()));
    EXPECT_FALSE(Shown(none->getRewardBtn.Get()));
    EXPECT_TRUE(Shown(claimable->getRewardBtn.Get()));
    EXPECT_TRUE(Engine::FindChild(claimable->getRewardBtn->gameObject(), SevenDaysRewardItem::kRewardEffect));
    EXPECT_TRUE(Shown(claimed->received.Get()));
    EXPECT_FALSE(Engine::FindChild(claimed->getRewardBtn->gameObject(), SevenDaysRewardItem::kRewardEffect));
    // Two rewards show both cells, three only the first two; one hides the second.
    EXPECT_TRUE(Shown(claimable->reward1.Get()));
    EXPECT_TRUE(Shown(claimable->reward2.Get()));
    EXPECT_EQ(claimable->reward1->rewardnum->text(), "2");
    EXPECT_EQ(claimable->reward2->ItemId(), 2);

    Serve<PGetSevenDaysTaskReward>([](PGetSevenDaysTaskReward::response&) {});
    claimable->getRewardBtn->Press();
    ASSERT_TRUE(Settled());
    ASSERT_EQ(Sent<PGetSevenDaysTaskReward>(), 1u);
    // The request names the task's id, not the number of its row.
    EXPECT_EQ(LastSent<PGetSevenDaysTaskReward>()->id(), 11);
}

TEST_F(SevenDaysPanelTest, ASpinRunsEightTurnsOverTheUnreceivedSlotsOntoThePrize) {
    // Runs the same win twice, with the draw fixed first to no extra step and then to one.
    for (uint32_t word : {0u, 1u}) {
        Engine::Random::SetSource(std::make_unique<FixedSource>(word));
        SevenDaysPanel* panel = Open();
        ASSERT_NE(panel, nullptr);
        // Toasts from the first round are still counted in the second, so each round compares with
        // its own start.
        const std::size_t toasts = Toasts().size();
        EXPECT_EQ(panel->lotterySlots(), (std::vector<int>{2, 3, 4, 6, 7}));
        EXPECT_EQ(panel->lotteryNum()->text(), "100");
        ServeLottery({}, 5);  // slot index 4: the third unreceived
        panel->OnLotteryBtnClick();
        ASSERT_TRUE(Settled());
        EXPECT_TRUE(Shown(panel->eventMask())) << "input is blocked while the wheel turns";
        // Slot index 4 is at position 2 of the five, so the target is 2 + 8 * 5 = 42, or 41 with
        // the extra step.
        EXPECT_EQ(panel->spinTarget(), 42 - static_cast<int>(word));
        world.Step(2.0);
        EXPECT_LT(panel->spinCounter(), 42.0f);
        // Brings the time to 5.1 s, just past the spin's 5 seconds.
        world.Step(3.1);
        EXPECT_FALSE(Shown(panel->eventMask()));
        if (word == 0) {
            EXPECT_EQ(Selected(panel), 4);
        } else {
            // 41 % 5 is 1, the second entry of the list, which is slot 3. No prize is shown yet at
            // this point.
            EXPECT_EQ(Selected(panel), 3) << "one slot short";
            EXPECT_EQ(Toasts().size(), toasts);
            // Just longer than the 0.3 s pause before the last step.
            world.Step(0.35);
            EXPECT_EQ(Selected(panel), 4) << "then onto the prize";
        }
        EXPECT_EQ(Toasts().size(), toasts + 1);
        // The list is rebuilt only when the prize shows, so this also proves that the refresh came
        // after the spin.
        EXPECT_EQ(panel->lotterySlots(), (std::vector<int>{2, 3, 6, 7})) << "the prize leaves the wheel";
        EXPECT_TRUE(Engine::FindChild(panel->lotteryItem(4)->gameObject(), SevenDaysPanel::kWinEffect));
        EXPECT_TRUE(Shown(panel->lotteryItem(4)->received.Get()));
        EXPECT_EQ(LogCount("[ SevenDaysPanel:]Random : 2, 42, " + std::to_string(word)), 1);
        UIMgr::ClosePanel<SevenDaysPanel>();
        world.StepFrames(1);
    }
}

TEST_F(SevenDaysPanelTest, TooLittleScoreSendsNothingAndTheLastPrizeShowsWithoutASpin) {
    SevenRecord poor;
    poor.score = 50;
    SevenDaysPanel* panel = Open(poor);
    ASSERT_NE(panel, nullptr);
    panel->OnLotteryBtnClick();
    EXPECT_EQ(Toasts(), (std::vector<std::string>{"doc 266"}));
    EXPECT_EQ(Sent<PGetSevenDaysLottery>(), 0u);
    UIMgr::ClosePanel<SevenDaysPanel>();
    world.StepFrames(1);

    SevenRecord last;
    // Every slot but index 6 is received, so winning number 7 empties the wheel.
    last.received = {0, 1, 2, 3, 4, 5, 7};
    panel = Open(last);
    ASSERT_NE(panel, nullptr);
    ServeLottery(last, 7);
    panel->OnLotteryBtnClick();
    ASSERT_TRUE(Settled());
    EXPECT_FALSE(Shown(panel->eventMask())) << "no spin";
    // The highlight is checked on the slot itself, which works although the wheel around it is
    // hidden by now.
    EXPECT_EQ(Selected(panel), 6);
    EXPECT_EQ(Toasts().size(), 2u) << "the score toast and the prize";
    EXPECT_FALSE(Shown(panel->lotteryRoot())) << "every prize won";
}

TEST_F(SevenDaysPanelTest, FewerRecordsThanSlotsHideTheRestAndKeepThemOffTheWheel) {
    SevenRecord r;
    // Five records for eight slots, with index 1 received. That slot stays visible but off the
    // wheel, while indices 5 to 7 are hidden; the four left are 0, 2, 3 and 4.
    r.slots = 5;
    r.received = {1};
    SevenDaysPanel* panel = Open(r);
    ASSERT_NE(panel, nullptr);
    for (int k = 0; k < SevenDaysPanel::kSlots; ++k) EXPECT_EQ(Shown(panel->lotteryItem(k)), k < 5) << k;
    EXPECT_EQ(panel->lotterySlots(), (std::vector<int>{0, 2, 3, 4}));
    EXPECT_EQ(panel->LotteryCount(), 4);
}

TEST_F(SevenDaysPanelTest, TheFinalRewardIsChosenFromFourWhenTheServerAllowsIt) {
    SevenRecord r;
    // State 1 is the one in which the final reward can be claimed.
    r.final1in4 = 1;
    SevenDaysPanel* panel = Open(r);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Shown(panel->finalReward()));
    EXPECT_FALSE(Shown(panel->finalReceived()));
    panel->OnGetFinalRewardBtnClick();
    world.StepFrames(1);
    RewardChoosePanel* choose = UIMgr::GetPanel<RewardChoosePanel>();
    ASSERT_NE(choose, nullptr);
    Serve<PGetSevenDays1In4>([](PGetSevenDays1In4::response&) {});
    // The third choice must reach the server as slot 3, so the number is passed on counting from
    // 1.
    choose->OnItem3Click();
    choose->OnConfirmBtnClick();
    ASSERT_TRUE(Settled());
    world.StepFrames(1);
    ASSERT_EQ(Sent<PGetSevenDays1In4>(), 1u);
    EXPECT_EQ(LastSent<PGetSevenDays1In4>()->slot(), 3);
    // The answer is empty, so the service itself moves the state from 1 to 2 once the claim
    // succeeds.
    EXPECT_EQ(Family().GetSevenState1in4(), 2);
    EXPECT_EQ(UIMgr::GetPanel<RewardChoosePanel>(), nullptr);
}

}  // namespace
}  // namespace Norvane
