// The cumulative top-up: the summary of the nearest tier, the tier rows, the time line, the
// extra reward block, the claims and the event badge on closing.
#include "events/ActivityRechargePanel.h"

#include "engine/Finder.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/Text.h"
#include "events/ActivityRechargeRewardItem.h"
#include "events/DailyRewardsTestSupport.h"
#include "events/SevenTaskRewardItem.h"
#include "protocol/SprotoType/ActivityRechargeData.h"
#include "protocol/SprotoType/ActivityTotalRechargeData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PGetActivities.h"
#include "protocol/SprotoType/PGetActivityTotalRechargExtraReward.h"
#include "protocol/SprotoType/PGetActivityTotalRechargeData.h"
#include "protocol/SprotoType/PGetActivityTotalRechargeReward.h"
#include "protocol/SprotoType/PUpdateActivityTotalRechargeData.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace SprotoType;
using eventstest::Event;
using eventstest::List;

// A top-up record in short form. The defaults put the three tiers in three different states: a
// score of 350 is past 100 and 300 but short of 600, tier 1 is claimed (2), tier 2 is claimable
// (1), and tier 3 is left out, which a row draws as not reached. An extraCond of -1 keeps the
// extra block hidden.
struct TopUp {
    int score = 350;
    std::vector<std::pair<int, int>> states = {{1, 2}, {2, 1}};  // tier id, state
    int extraCond = -1;
    int extraState = 1;
};

// Builds a new record on each call, used both for the reply to the data request and for the later
// push. A tier absent from states gets no entry at all, which is a different input from an entry
// with state 0.
std::shared_ptr<ActivityTotalRechargeData> Record(const TopUp& t) {
    auto d = std::make_shared<ActivityTotalRechargeData>();
    d->set_score(t.score);
    d->set_activity_id(14001);
    std::vector<std::shared_ptr<ActivityRechargeData>> tiers;
    for (auto [id, state] : t.states) {
        auto tier = std::make_shared<ActivityRechargeData>();
        tier->set_id(id);
        tier->set_state(state);
        tiers.push_back(tier);
    }
    d->set_recharge_data(List<ActivityRechargeData>(tiers));
    d->set_extra_cond(t.extraCond);
    d->set_extra_reward_state(t.extraState);
    d->set_extra_reward(3);
    return d;
}

class ActivityRechargePanelTest : public eventstest::DailyRewardsTest {
protected:
    // Reward 4 of tier 2 pays three items and reward 3 of tier 3 pays two, so the tests see a full
    // set of cells as well as one with a hidden cell.
    void WriteRewardTables() override {
        Table("ActivityTotalRechargeTable",
              "{\"id\":1,\"activityId\":14001,\"score\":100,\"rewardId\":1},{\"id\":2,\"activityId\":14001,\"score\":300,\"rewardId\":4},"
              "{\"id\":3,\"activityId\":14001,\"score\":600,\"rewardId\":3}");
        Table("ActivityTable", eventstest::ActivityRow(14001, 14, 3));
    }
    // With a record, the data is requested and has arrived before the panel opens, so the first
    // draw already finds it. Without one, the panel uses whatever the service still holds, so a
    // test that wants no record must drop it first. The checks are EXPECT because ASSERT cannot be
    // used in a function that returns a value.
    ActivityRechargePanel* Open(const TopUp& t, bool withRecord = true) {
        if (withRecord) {
            // The handler keeps its own copy of t, as callers pass temporaries.
            Serve<PGetActivityTotalRechargeData>([t](PGetActivityTotalRechargeData::response& r) { r.set_data(Record(t)); });
            bool done = false;
            Family().RequestRechargeData([&] { done = true; });
            EXPECT_TRUE(Settled());
            EXPECT_TRUE(done);
        }
        UIMgr::OpenPanel<ActivityRechargePanel>(UILevel::Level1);
        world.StepFrames(1);
        return UIMgr::GetPanel<ActivityRechargePanel>();
    }
    // Null when the list shows no item at the index or the item is not a tier row. Fetch the row
    // anew after a redraw instead of keeping the pointer.
    static ActivityRechargeRewardItem* Row(ActivityRechargePanel* panel, int index) {
        Engine::LoopListViewItem* item = panel->loopListView()->GetShownItemByItemIndex(index);
        return item ? item->GetComponent<ActivityRechargeRewardItem>() : nullptr;
    }
    // Reads the object's own active flag, so a child of a hidden parent can still count as shown.
    // A null pointer counts as hidden.
    static bool Shown(const Engine::Component* c) { return c && c->gameObject()->activeSelf(); }
    static bool Shown(const Engine::GameObject* go) { return go && go->activeSelf(); }
    void CloseScreen() {
        UIMgr::ClosePanel<ActivityRechargePanel>();
        world.StepFrames(1);
    }
};

// The default record gives one row to each state: claimed, claimable and not reached. The summary
// picks tier 2, since a claimable tier comes before tier 3, which is still to be reached.
TEST_F(ActivityRechargePanelTest, TheSummaryShowsTheNearestTierAndTheRowsTheirStates) {
    ActivityRechargePanel* panel = Open({});
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->summaryText()->text(), "可领取") << "tier 2 is claimable";
    EXPECT_EQ(panel->noRewardText()->text(), "");
    EXPECT_TRUE(Shown(panel->summaryCell(2))) << "tier 2 pays three items";
    // Cells start at index 0, so cell 2 above is the third item and this is the first.
    EXPECT_EQ(panel->summaryCell(0)->ItemId(), 2);
    ASSERT_EQ(panel->loopListView()->itemCount(), 3);
    ActivityRechargeRewardItem* claimed = Row(panel, 0);
    ActivityRechargeRewardItem* ready = Row(panel, 1);
    ActivityRechargeRewardItem* none = Row(panel, 2);
    ASSERT_TRUE(claimed && ready && none);
    EXPECT_EQ(claimed->scoreText->text(), "累计100");
    EXPECT_TRUE(Shown(claimed->received.Get()));
    EXPECT_FALSE(Shown(claimed->progress.Get()));
    EXPECT_TRUE(Shown(ready->getBtn.Get()));
    EXPECT_TRUE(Engine::FindChild(ready->getBtn->gameObject(), ActivityRechargeRewardItem::kClaimEffect));
    EXPECT_TRUE(Shown(none->notReach.Get()));
    EXPECT_EQ(none->progressText->text(), "350/600");
    // The bar is the score over the tier's need: 350 / 600, about 0.58.
    EXPECT_FLOAT_EQ(none->progress->fillAmount(), 350.0f / 600.0f);
    EXPECT_TRUE(Shown(none->rewards[1].Get()));
    EXPECT_FALSE(Shown(none->rewards[2].Get())) << "a tier of two items hides its third cell";
    EXPECT_TRUE(Shown(panel->normalBlock()));
    EXPECT_FALSE(Shown(panel->extraBlock())) << "extra_cond -1";
}

TEST_F(ActivityRechargePanelTest, TheSummaryAsksForTheMissingScoreOrSaysEverythingIsClaimed) {
    struct Case {
        TopUp topUp;
        std::string summary, none;
        bool cells;
    };
    // At score 50 the nearest tier is the first one, so 100 - 50 = 50 is missing. The first two
    // cases differ only in how tier 1 is given, with no entry or with state 0, and must read the
    // same. In the third case every tier is claimed, so the cells give way to the text.
    for (const Case& c : {Case{{50, {}, -1, 0}, "还差50", "", true}, Case{{50, {{1, 0}}, -1, 0}, "还差50", "", true},
                          Case{{700, {{1, 2}, {2, 2}, {3, 2}}, -1, 0}, "", "全部领取", false}}) {
        ActivityRechargePanel* panel = Open(c.topUp);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->summaryText()->text(), c.summary) << c.summary << c.none;
        EXPECT_EQ(panel->noRewardText()->text(), c.none);
        EXPECT_EQ(Shown(panel->summaryCell(0)), c.cells);
        CloseScreen();
    }
    // Without a record: an empty summary and no time line.
    ProxyManager::Instance()->UnInit();
    // The service still holds the record of the last case. Restarting the proxies drops it;
    // otherwise the panel opened below would show that record.
    ProxyManager::Instance()->Init();
    ActivityRechargePanel* panel = Open({}, false);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->summaryText()->text(), "");
    EXPECT_EQ(panel->noRewardText()->text(), "");
    EXPECT_EQ(panel->timeText()->text(), "");
    EXPECT_FALSE(Shown(panel->summaryCell(0)));
}

TEST_F(ActivityRechargePanelTest, TheExtraBlockShowsItsRewardAndClaimState) {
    // The time line needs the event itself, not just the top-up record, so the event list is
    // served before the login that loads it.
    Serve<PGetActivities>([](PGetActivities::response& r) { r.set_data(List<ActivityData>({Event(14001, 1, 1767229200, 1767319200)})); });
    Login();
    TopUp t;
    // Any value here other than -1 would do for this test's purpose only if the panel treats it as
    // set; 600 switches from the normal block to the extra one. The default extraState of 1 then
    // shows the claim button.
    t.extraCond = 600;
    ActivityRechargePanel* panel = Open(t);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(Shown(panel->normalBlock()));
    EXPECT_TRUE(Shown(panel->extraBlock()));
    EXPECT_EQ(panel->extraName()->text(), "碎片");
    // The span is written in server time, eight hours ahead of UTC here: 1767229200 is 01:00 UTC
    // on 1 January and reads 09:00. The end is 90000 seconds, or 25 hours, later.
    EXPECT_EQ(panel->timeText()->text(), "活动时间:\r\n2026/1/1 09:00~2026/1/2 10:00");
    EXPECT_TRUE(Shown(panel->getBtn()));
    EXPECT_FALSE(Shown(panel->extraReceived()));
    // The reply brings only items and no push follows, so the change from button to claimed mark
    // below comes from the claim alone. A tier claim differs: its row waits for a push.
    Serve<PGetActivityTotalRechargExtraReward>([](PGetActivityTotalRechargExtraReward::response& r) {
        auto item = std::make_shared<ItemData>();
        item->set_item_id(1);
        item->set_count(3);
        r.set_items(List<ItemData>({item}));
    });
    panel->getBtn()->Press();
    ASSERT_TRUE(Settled());
    EXPECT_FALSE(Shown(panel->getBtn()));
    EXPECT_TRUE(Shown(panel->extraReceived()));
    EXPECT_EQ(RewardBoxes().size(), 1u);
}

// A tier claim has two steps. The reply only fills the reward box, and the row keeps its button
// until the server pushes a record with the new state.
TEST_F(ActivityRechargePanelTest, ATierClaimBoxesTheItemsAndThePushRedrawsTheRows) {
    ActivityRechargePanel* panel = Open({});
    ASSERT_NE(panel, nullptr);
    Serve<PGetActivityTotalRechargeReward>([](PGetActivityTotalRechargeReward::response& r) {
        auto item = std::make_shared<ItemData>();
        item->set_item_id(2);
        item->set_count(100);
        r.set_items(List<ItemData>({item}));
    });
    // Row index 1 holds tier 2, the claimable one, so the request must carry id 2 and not the
    // index.
    Row(panel, 1)->getBtn->Press();
    ASSERT_TRUE(Settled());
    ASSERT_EQ(Sent<PGetActivityTotalRechargeReward>(), 1u);
    EXPECT_EQ(LastSent<PGetActivityTotalRechargeReward>()->id(), 2);
    EXPECT_EQ(RewardBoxes().size(), 1u);
    EXPECT_TRUE(Shown(Row(panel, 1)->getBtn.Get())) << "the row waits for the push";

    auto push = std::make_shared<PUpdateActivityTotalRechargeData::request>();
    // Tiers 1 and 2 are now claimed, so the summary moves on to tier 3 and asks for 600 - 350 =
    // 250.
    push->set_data(Record({350, {{1, 2}, {2, 2}}, -1, 0}));
    PushRecord(PUpdateActivityTotalRechargeData::Tag, push, GameSystemEvents::OnActivityRechargeDataUpdate);
    world.StepFrames(1);
    EXPECT_TRUE(Shown(Row(panel, 1)->received.Get()));
    // The effect hangs on the button object, so it is looked up there even though the button is
    // now hidden.
    EXPECT_FALSE(Engine::FindChild(Row(panel, 1)->getBtn->gameObject(), ActivityRechargeRewardItem::kClaimEffect));
    EXPECT_EQ(panel->summaryText()->text(), "还差250");

    // A refused claim shows nothing.
    Refuse<PGetActivityTotalRechargeReward>();
    // The button is hidden once the tier is claimed, so the handler is called directly. The box
    // count stays at the 1 left by the first claim.
    Row(panel, 1)->OnGetBtnClick();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(RewardBoxes().size(), 1u);
}

// The badge is set once and the panel closed twice. In the second record tier 3 is still
// unreached, which shows that only a claimable tier holds the badge, not an unfinished one.
TEST_F(ActivityRechargePanelTest, ClosingClearsTheBadgeOnlyWhenNoTierIsLeftToClaim) {
    Mark(RedPointModuleType::ActivityPoint, 14001);
    Open({});
    CloseScreen();
    EXPECT_TRUE(Marked(RedPointModuleType::ActivityPoint, 14001)) << "tier 2 is still claimable";
    Open({350, {{1, 2}, {2, 2}}, -1, 0});
    CloseScreen();
    EXPECT_FALSE(Marked(RedPointModuleType::ActivityPoint, 14001));
}

}  // namespace
}  // namespace Norvane
