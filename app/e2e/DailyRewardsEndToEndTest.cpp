// The recurring rewards in the running program, against the local server: the login cat opens
// at start-up while its record can be claimed (the shipped content with a cat record of a day
// still to claim: the sample's own record has today's reward received, so the other end-to-end
// roads start on a bare main screen, and a top-up score that reached a tier) and is claimed by a tap; from the main screen's
// event banner the sign-in month signs today for what its cell shows and makes up a missed day
// for the price its box asks, the seven-days wheel spins onto the server's prize, and the
// cumulative top-up pays its claimable tier.
#include "app/testing/EndToEnd.h"

#include "core/services/ProxyManager.h"
#include "events/ActivityProxy.h"
#include "events/ActivityRechargePanel.h"
#include "events/ActivityRechargeRewardItem.h"
#include "events/DailyCheckPanel.h"
#include "events/DailyCheckRewardItem.h"
#include "events/RecurringEvents.h"
#include "events/SevenDaysLoginPanel.h"
#include "events/SevenDaysPanel.h"
#include "events/SevenDaysView.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "player/PlayerInfoProxy.h"
#include "protocol/SprotoType/ActivityRechargeData.h"
#include "protocol/SprotoType/PGetActivityTotalRechargeData.h"
#include "protocol/SprotoType/PGetActivityTotalRechargeReward.h"
#include "protocol/SprotoType/PGetSevenDaysData.h"
#include "protocol/SprotoType/PGetSevenDaysLottery.h"
#include "protocol/SprotoType/PGetSignInCatReward.h"
#include "protocol/SprotoType/PGetSignInDailyReward.h"
#include "protocol/SprotoType/PGetSignInData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "protocol/SprotoType/SevenDaysLotteryData.h"
#include "protocol/SprotoType/SignInCatData.h"
#include "ui/panels/UIMgr.h"

#include "testkit/TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace Norvane::App {
namespace {

using namespace Norvane;

bool Shown(const Engine::GameObject* go) { return go && go->activeInHierarchy(); }

TEST(DailyRewardsEndToEndTest, TheCatAtStartUpThenSignInSpinAndTopUpFromTheEventBanner) {
    testkit::TempDir content;
    std::filesystem::copy(NORVANE_CONTENT_DIR, content.path(), std::filesystem::copy_options::recursive);
    testkit::WriteFile(content.path() / "Server/Events/signincat.json", R"({"activity_id": 6001, "state": 1, "got_days": 2})");
    // A player whose purchases reached the second tier of the top-up (the new player's has none).
    testkit::WriteFile(content.path() / "Server/Events/recharge.json",
                       R"({"score": 360, "activity_id": 14001, "extra_reward_state": 0, "extra_cond": 600, "extra_reward": 1,
                           "recharge_data": [{"id": 1, "state": 2}, {"id": 2, "state": 1}, {"id": 3, "state": 0}]})");
    EndToEnd e2e(EndToEnd::Options{content.path().string(), true});
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();

    // The login cat: the sample record can be claimed (two days received), so it opens.
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<SevenDaysLoginPanel>() != nullptr; }, 10)) << e2e.Transcript();
    SevenDaysLoginPanel* cat = UIMgr::GetPanel<SevenDaysLoginPanel>();
    ASSERT_NE(cat->curDay(), nullptr);
    EXPECT_EQ(cat->curDay(), cat->dayCell(2));
    EXPECT_EQ(cat->dayCell(2)->label->text(), "第三天");
    const std::string tapped = e2e.Run("click cat/cat_click\nstep 2.5");
    EXPECT_EQ(e2e.server().CountOf(SprotoType::PGetSignInCatReward::Tag), 1u) << tapped;
    EXPECT_TRUE(Shown(cat->dayCell(2)->received.Get()));
    ActivityProxy* events = ProxyManager::GetProxy<ActivityProxy>();
    ASSERT_TRUE(e2e.StepUntil([&] { return events->GetSignInCatData() && events->GetSignInCatData()->got_days() == 3; }, 5));
    EXPECT_EQ(events->GetSignInCatData()->state(), 0);
    const std::string closed = e2e.Run("step 1\nclick cover\nstep 0.5\nclick close_click\nstep 1.5");
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<SevenDaysLoginPanel>() == nullptr; }, 5)) << closed;
    e2e.Step(3);

    // Sign-in: the third row of the event list; today (day 5) is signed by a tap on its cell,
    // which pays what the cell shows; a missed day (4) is made up for the price its box asks.
    const auto diamonds = [] { return ProxyManager::GetProxy<PlayerInfoProxy>()->playerInfo->diamond(); };
    RecurringEvents* family = RecurringEvents::Current();
    ASSERT_NE(family, nullptr);
    e2e.Run("click banner/button\nstep 2");
    const std::string signIn = e2e.Run("click loopListView/Content/ActivityListItem3\nstep 1\nscreens");
    EXPECT_EQ(e2e.server().CountOf(SprotoType::PGetSignInData::Tag), 2u) << "the login fetch and the forced one";
    DailyCheckPanel* grid = UIMgr::GetPanel<DailyCheckPanel>();
    ASSERT_NE(grid, nullptr) << signIn;
    EXPECT_EQ(grid->dailyCheckData().size(), 31u);
    EXPECT_EQ(grid->toprewardNum()->text(), "x 300");
    EXPECT_EQ(family->GetDailySignInState(3005), 0);
    const auto* today = dynamic_cast<DailyCheckRewardItem*>(
        e2e.Find("loopListView/Content/MultiDataItem0/4")->GetComponent<DailyCheckRewardItem>());
    ASSERT_NE(today, nullptr);
    const int shown = std::stoi(today->itemnum->text());  // the day's reward: 100 diamonds
    const int before = diamonds();
    const std::string signed_ = e2e.Run("click loopListView/Content/MultiDataItem0/4\nstep 1");
    ASSERT_EQ(e2e.server().CountOf(SprotoType::PGetSignInDailyReward::Tag), 1u) << signed_;
    EXPECT_EQ(e2e.server().LastRequest<SprotoType::PGetSignInDailyReward>()->id(), 3005);
    EXPECT_EQ(e2e.server().LastRequest<SprotoType::PGetSignInDailyReward>()->patch_signin(), 0);
    ASSERT_TRUE(e2e.StepUntil([&] { return family->GetDailySignInState(3005) == 1; }, 5));
    EXPECT_EQ(grid->totalsigndays()->text(), "4") << "redrawn by the push";
    ASSERT_TRUE(e2e.StepUntil([&] { return diamonds() == before + shown; }, 5)) << "the cell's 100 diamonds, nothing else";
    const std::string box = e2e.Run("step 1");
    EXPECT_EQ(box.find("screen RewardPanel"), std::string::npos) << "no reward the calendar does not show: " << box;
    // The missed day 4: "是否花费10钻石补签？", confirmed, costs its 10 and pays its cell.
    const std::string asked = e2e.Run("click loopListView/Content/MultiDataItem0/3\nstep 1");
    ASSERT_NE(asked.find("是否花费10钻石补签？今日还可补签3次"), std::string::npos) << asked;
    const std::string madeUp = e2e.Run("click UIRoot/Canvas/TopLayer/MessageBox/Views/MessageBoxNormal/OKBtn\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([&] { return family->GetDailySignInState(3004) == 1; }, 5)) << madeUp;
    EXPECT_EQ(e2e.server().LastRequest<SprotoType::PGetSignInDailyReward>()->patch_signin(), 1);
    ASSERT_TRUE(e2e.StepUntil([&] { return diamonds() == before + shown - 10 + shown; }, 5)) << e2e.Run("show");
    const std::string left = e2e.Run("step 1\nclick backBtn\nstep 1");
    ASSERT_EQ(UIMgr::GetPanel<DailyCheckPanel>(), nullptr) << left;

    // Seven days: one spin of the wheel lands on the server's prize, the third slot.
    e2e.Run("click banner/button\nstep 2\nclick loopListView/Content/ActivityListItem1\nstep 1");
    SevenDaysPanel* seven = UIMgr::GetPanel<SevenDaysPanel>();
    ASSERT_NE(seven, nullptr) << e2e.Transcript();
    EXPECT_EQ(seven->CurrentDay(), 3);
    EXPECT_EQ(seven->lotterySlots().size(), 8u);
    const std::string spun = e2e.Run("click lotteryRoot/lotteryBtn\nstep 1");
    ASSERT_EQ(e2e.server().CountOf(SprotoType::PGetSevenDaysLottery::Tag), 1u) << spun;
    EXPECT_TRUE(Shown(seven->eventMask()));
    e2e.Run("step 5\nstep 1");
    EXPECT_FALSE(Shown(seven->eventMask()));
    EXPECT_EQ(seven->lastLotterySelected(), 2);
    EXPECT_EQ(family->GetLotteryDatas()[2]->state(), 1);
    EXPECT_EQ(family->GetSevenScore(), 40);
    EXPECT_EQ(seven->lotterySlots().size(), 7u);
    e2e.Run("step 3\nclick backBtn\nstep 1");
    ASSERT_EQ(UIMgr::GetPanel<SevenDaysPanel>(), nullptr);

    // Top-up: tier 2 is claimable; its claim pays and the push marks it claimed.
    e2e.Run("click banner/button\nstep 2\nclick loopListView/Content/ActivityListItem2\nstep 1");
    ActivityRechargePanel* topUp = UIMgr::GetPanel<ActivityRechargePanel>();
    ASSERT_NE(topUp, nullptr) << e2e.Transcript();
    EXPECT_EQ(topUp->summaryText()->text(), "奖励可领取");
    const std::string claimed = e2e.Run("click loopListView/Content/ActivityRechargeRewardItem2/getBtn\nstep 1");
    ASSERT_EQ(e2e.server().CountOf(SprotoType::PGetActivityTotalRechargeReward::Tag), 1u) << claimed;
    EXPECT_EQ(e2e.server().LastRequest<SprotoType::PGetActivityTotalRechargeReward>()->id(), 2);
    ASSERT_TRUE(e2e.StepUntil([&] { return family->GetRechargeDataById(2) && family->GetRechargeDataById(2)->state() == 2; }, 5));
    EXPECT_EQ(topUp->summaryText()->text(), "再充值240即可领取");
}

}  // namespace
}  // namespace Norvane::App
