// The spring festival in the running program against the local server: the login fetches the
// sample record (5 fireworks, stages 1 and 2 claimed, stage 3 in play), the main screen's entry
// opens the festival hub with its badges, and the player enters the beast stages, turns the
// stage's cards with fireworks until the stage is won and claims its reward, back to the map with
// stage 4 next.
#include "app/testing/EndToEnd.h"

#include "core/services/ProxyManager.h"
#include "engine/ui/Text.h"
#include "events/ActivityProxy.h"
#include "festivals/spring/SpringBeastPanel.h"
#include "festivals/spring/SpringCrackerPanel.h"
#include "festivals/spring/SpringMainPanel.h"
#include "festivals/spring/SpringPackagePanel.h"
#include "festivals/spring/SpringPackageView.h"
#include "festivals/spring/SpringRechargeDetailPanel.h"
#include "festivals/spring/SpringShopDetailPanel.h"
#include "festivals/spring/SpringShopPanel.h"
#include "festivals/spring/SpringTaskPanel.h"
#include "protocol/SprotoType/ActivityGoodsData.h"
#include "protocol/SprotoType/PBuyActivityNewYearGoods.h"
#include "protocol/SprotoType/PGetActivityNewYearTaskReward.h"
#include "shop/StoreGoodsView.h"
#include "items/rewards/RewardPanel.h"
#include "protocol/SprotoType/ActivityNewYearData.h"
#include "protocol/SprotoType/ActivityNewYearStageData.h"
#include "protocol/SprotoType/PActivityFreeOrder.h"
#include "protocol/SprotoType/PActivityNewYearBuyFireworks.h"
#include "protocol/SprotoType/PActivityNewYearGetStageReward.h"
#include "protocol/SprotoType/PActivityNewYearOpenStageCard.h"
#include "localserver/LocalServerState.h"
#include "protocol/SprotoType/PlayerData.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace Norvane::App {
namespace {

using namespace Norvane;

// Logs in as the guest and, once the festival's record is in, opens its hub by the main screen's
// festival entry.
SpringMainPanel* OpenHub(EndToEnd& e2e) {
    // Each step that fails returns nullptr instead of asserting, because GoogleTest's ASSERT
    // macros work only in functions returning void. The caller asserts on the result and prints
    // the transcript.
    if (!e2e.ReachMainScene()) return nullptr;
    auto* events = ProxyManager::GetProxy<ActivityProxy>();
    // Having the record is not enough: the festival's activity must also be in state 1 before its
    // entry is clicked. The null check on events comes first, since the condition uses the pointer
    // unchecked.
    if (!events || !e2e.StepUntil([&] { return events->GetSpringData() && events->GetActivityState(17001) == 1; }, 5))
        return nullptr;
    e2e.Run("step 1\nclick entries/spring\nstep 1");
    if (!e2e.StepUntil([] { return UIMgr::GetPanel<SpringMainPanel>() != nullptr; }, 5)) return nullptr;
    return UIMgr::GetPanel<SpringMainPanel>();
}

TEST(SpringEndToEndTest, TheMainScreensEntryOpensTheHubWhereThePlayerTurnsCardsAndClaimsAStage) {
    EndToEnd e2e;
    // The same road as OpenHub, with an assertion at each step, so a failure tells which step
    // broke and the record can be checked before the hub opens.
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    auto* events = ProxyManager::GetProxy<ActivityProxy>();
    ASSERT_NE(events, nullptr);
    ASSERT_TRUE(e2e.StepUntil([&] { return events->GetSpringData() && events->GetActivityState(17001) == 1; }, 5))
        << "fetched at login";
    // The starting point for the counts below: the hub shows it as 5/10, and three cards turned
    // leave 2.
    EXPECT_EQ(events->GetSpringData()->fireworks_count(), 5);

    // The main screen's festival entry opens the hub, which asks for the tasks and the packs for
    // its badges.
    e2e.Run("step 1\nclick entries/spring\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<SpringMainPanel>() != nullptr; }, 5)) << e2e.Transcript();
    SpringMainPanel* hub = UIMgr::GetPanel<SpringMainPanel>();
    // Time for the replies to the hub's two requests, without which the badges checked below are
    // not settled.
    e2e.Step(1);
    EXPECT_EQ(hub->cracker_num()->text(), "5/10");
    EXPECT_EQ(hub->gold_num()->text(), "120");
    EXPECT_FALSE(hub->beast_hint()->activeSelf());
    EXPECT_TRUE(hub->task_hint()->activeSelf()) << "task 102 can be claimed";
    EXPECT_TRUE(hub->package_hint()->activeSelf()) << "the free pack 17101 can be claimed";

    std::string out = e2e.Run("click beast\nstep 1");
    SpringBeastPanel* beast = UIMgr::GetPanel<SpringBeastPanel>();
    ASSERT_NE(beast, nullptr) << out;
    // Stages 1 and 2 are claimed, hence 2 of 7; claiming stage 3 at the end of the test makes it 3
    // of 7.
    EXPECT_EQ(beast->total_progress()->text(), "消灭进度：2/7");
    // levels() counts from 0, so index 3 is stage 4, locked while stage 3 is in play.
    EXPECT_TRUE(beast->levels()[3].locked->activeSelf());

    out = e2e.Run("click map/level_content/level_3/level_temple/button\nstep 1");
    // The object names count from 1 and shownLevel() from 0: tapping level_3 shows level 2.
    ASSERT_EQ(beast->shownLevel(), 2) << out;
    // One of the stage's three beasts is already found in the sample record, so two more win it.
    EXPECT_EQ(beast->level_progress()->text(), "本关进度:1/3");
    // Card 3 is empty, cards 4 and 7 hide the last two beasts: the stage is won.
    for (int card : {3, 4, 7}) {
        out = e2e.Run("click UIRoot/Canvas/Level2/SpringBeastPanel/level/block_" + std::to_string(card) + "/button\nstep 1");
        // The expected total rises with each card: 1 after card 3, 2 after card 4, 3 after card 7.
        // Waiting for it keeps the next tap from going out before this card's request has reached
        // the server.
        ASSERT_TRUE(e2e.StepUntil([&] { return e2e.server().CountOf<SprotoType::PActivityNewYearOpenStageCard>() ==
                                               static_cast<std::size_t>(card == 3 ? 1 : card == 4 ? 2 : 3); }, 5))
            << out;
        // The count shows only that the request arrived; this gives the reply time to turn the
        // card.
        e2e.Step(0.5);
    }
    // blocks() counts from 0 while the tapped names carry the card number, so index 3 is card 4
    // with its beast and index 2 is the empty card 3.
    EXPECT_TRUE(beast->blocks()[3].beast->activeSelf());
    EXPECT_TRUE(beast->blocks()[2].nothing->activeSelf());
    EXPECT_EQ(beast->level_progress()->text(), "本关进度:3/3");
    EXPECT_EQ(events->GetSpringData()->fireworks_count(), 2) << "one firework a card, pushed by the server";
    // Fatal, because the next tap is on a button inside this object.
    ASSERT_TRUE(beast->level_reward()->activeSelf());

    out = e2e.Run("click UIRoot/Canvas/Level2/SpringBeastPanel/level/level_reward/level_reward_next\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([&] { return e2e.server().CountOf<SprotoType::PActivityNewYearGetStageReward>() == 1u; }, 5)) << out;
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<RewardPanel>() != nullptr; }, 5)) << "the reward box";
    // The reward box has to be closed first; the wait that follows is for the stage view to give
    // way to the map.
    out = e2e.Run("step 1\nclick content/oK\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([&] { return !beast->level()->activeSelf(); }, 5)) << out;
    EXPECT_EQ(beast->total_progress()->text(), "消灭进度：3/7");
    EXPECT_EQ(events->GetSpringData()->current_stage(), 4);
    // The same entry that was checked as locked before the stage was played.
    EXPECT_FALSE(beast->levels()[3].locked->activeSelf()) << "stage 4 is next";
}

TEST(SpringEndToEndTest, TheHubBuysFireworksAndClaimsTheFreePack) {
    EndToEnd e2e;
    ASSERT_NE(OpenHub(e2e), nullptr) << e2e.Transcript();
    auto* events = ProxyManager::GetProxy<ActivityProxy>();
    SpringMainPanel* hub = UIMgr::GetPanel<SpringMainPanel>();
    e2e.Step(1);

    // Fireworks: one purchase, its five fireworks pushed back by the server.
    std::string out = e2e.Run("click cracker\nstep 1");
    SpringCrackerPanel* cracker = UIMgr::GetPanel<SpringCrackerPanel>();
    ASSERT_NE(cracker, nullptr) << out;
    // The offer on the panel: 50 is paid for 5 fireworks, and those 5 are what the count must rise
    // by below.
    EXPECT_EQ(cracker->consume_num()->text(), "50");
    EXPECT_EQ(cracker->reward_num()->text(), "5");
    // Taken just before the purchase, so the checks hold whatever count the sample record starts
    // with.
    const int before = events->GetSpringData()->fireworks_count();
    out = e2e.Run("click UIRoot/Canvas/Level2/SpringCrackerPanel/confirm\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([&] { return e2e.server().CountOf<SprotoType::PActivityNewYearBuyFireworks>() == 1u; }, 5)) << out;
    // The request being counted does not mean the fireworks are in: they come in a push of their
    // own, so the client's record is polled.
    ASSERT_TRUE(e2e.StepUntil([&] { return events->GetSpringData()->fireworks_count() == before + 5; }, 5)) << out;
    // The hub lies under the purchase panel and must follow the push too; from the sample's 5 it
    // reads 10/10.
    EXPECT_EQ(hub->cracker_num()->text(), std::to_string(before + 5) + "/10");
    out += e2e.Run("step 0.2");
    // The whole transcript is searched, not just the last output, because the toast may have been
    // printed during any of the steps since the purchase.
    EXPECT_NE(e2e.Transcript().find("\"获得烟花(X5)\""), std::string::npos) << out << "\nthe toast of what was bought";
    // The purchase leaves this panel open, so it is closed by hand before the hub's next entry is
    // tapped.
    out = e2e.Run("click UIRoot/Canvas/Level2/SpringCrackerPanel/cancel\nstep 1");
    ASSERT_EQ(UIMgr::GetPanel<SpringCrackerPanel>(), nullptr) << out;

    // Packs: the free pack is listed first, claimed from its detail, and the list then shows it claimed.
    out = e2e.Run("click package\nstep 1");
    // The panel can exist before its packs are listed, and the first entry is read right after
    // this, so the wait covers both.
    ASSERT_TRUE(e2e.StepUntil([] {
        auto* p = UIMgr::GetPanel<SpringPackagePanel>();
        return p && !p->Entries().empty();
    }, 5)) << out;
    SpringPackagePanel* packs = UIMgr::GetPanel<SpringPackagePanel>();
    // The free pack carries a claim label where the others have a price, which is also how the
    // test knows that it is listed first.
    ASSERT_EQ(packs->Entries()[0]->price->text(), "免费领取");
    out = e2e.Run("click UIRoot/Canvas/Level2/SpringPackagePanel/list/0/button\nstep 1");
    ASSERT_NE(UIMgr::GetPanel<SpringRechargeDetailPanel>(), nullptr) << out;
    // The detail opens on Level3, above the list on Level2, so the two paths differ in their
    // level.
    out = e2e.Run("click UIRoot/Canvas/Level3/SpringRechargeDetailPanel/buy\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([&] { return e2e.server().CountOf<SprotoType::PActivityFreeOrder>() == 1u; }, 5)) << out;
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<RewardPanel>() != nullptr; }, 5)) << "the reward box";
    out = e2e.Run("step 1\nclick content/oK\nstep 1");
    // The entry is fetched again at each poll rather than kept, so a list refreshed after the
    // claim is read in its new state.
    ASSERT_TRUE(e2e.StepUntil([&] { return packs->Entries()[0]->price->text() == "已领取"; }, 5)) << out;
    EXPECT_TRUE(packs->Entries()[0]->soldOut);
}

TEST(SpringEndToEndTest, FromTheHubThePlayerClaimsATaskAndBuysInTheShopWithCoins) {
    EndToEnd e2e;
    ASSERT_NE(OpenHub(e2e), nullptr) << e2e.Transcript();
    auto* events = ProxyManager::GetProxy<ActivityProxy>();
    e2e.Step(1);

    // Tasks: day 1 is claimed, so the main area shows day 2, which can be claimed.
    std::string out = e2e.Run("click task\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<SpringTaskPanel>() != nullptr; }, 5)) << out;
    SpringTaskPanel* tasks = UIMgr::GetPanel<SpringTaskPanel>();
    // Task ids follow the days: 101 is day 1, 102 is day 2.
    EXPECT_EQ(tasks->mainTaskId(), 102);
    EXPECT_EQ(tasks->Rows().size(), 5u);
    out = e2e.Run("click UIRoot/Canvas/Level2/SpringTaskPanel/main/main_task_exchange\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([&] { return e2e.server().CountOf<SprotoType::PGetActivityNewYearTaskReward>() == 1u; }, 5)) << out;
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<RewardPanel>() != nullptr; }, 5)) << "the reward box";
    // The order matters: the reward box is dismissed first, then the task screen's back button
    // brings the hub back for the shop entry.
    out = e2e.Run("step 1\nclick content/oK\nstep 1\nclick UIRoot/Canvas/Level2/SpringTaskPanel/common_info/back\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<SpringTaskPanel>() == nullptr; }, 5)) << out;

    // Shop: the first item costs 10 of the festival's 120 coins.
    out = e2e.Run("click shop\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<SpringShopPanel>() != nullptr; }, 5)) << out;
    SpringShopPanel* shop = UIMgr::GetPanel<SpringShopPanel>();
    // The cells are looked up by the template they belong to, which gives each kind of goods its
    // own count.
    std::vector<StoreGoodsView*> items = shop->Cells(shop->itemTemplate());
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(shop->Cells(shop->cardTemplate()).size(), 1u);
    EXPECT_EQ(shop->Cells(shop->limitTemplate()).size(), 1u);
    // The template's parent is checked, so it is the whole suit section that is hidden and not
    // just the template.
    EXPECT_FALSE(shop->suitTemplate()->transform()->parent()->gameObject()->activeSelf());
    out = e2e.Run("click UIRoot/Canvas/Level2/SpringShopPanel/pages/item_tag/items/0\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<SpringShopDetailPanel>() != nullptr; }, 5)) << out;
    // The step before the tap gives the detail panel time to settle.
    out = e2e.Run("step 1\nclick UIRoot/Canvas/Level2/SpringShopDetailPanel/bg/buttons/buy\nstep 1");
    ASSERT_TRUE(e2e.StepUntil([&] { return e2e.server().CountOf<SprotoType::PBuyActivityNewYearGoods>() == 1u; }, 5)) << out;
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<SpringShopDetailPanel>() == nullptr; }, 5)) << "the detail closes";
    // Read from the client's festival record, not from the shop's cell, to show that the purchase
    // reached the shared data.
    EXPECT_EQ(events->GetSpringData()->goods_data()->at(170001)->left_count(), 4) << "merged from the reply";
}

// The main tasks over the festival's days: each midnight opens the next day's task, which the task
// screen shows and the player claims on its day, handing in its 100 gold, up to the sixth day.
TEST(SpringEndToEndTest, EveryDaysMainTaskIsShownAndClaimedOnItsDay) {
    EndToEnd e2e;
    ASSERT_NE(OpenHub(e2e), nullptr) << e2e.Transcript();
    e2e.Step(1);
    // Reads the gold the server holds, so the payment is checked at its source and not on a label.
    const auto gold = [&] { return e2e.server().WithState([](LocalServerState& s) { return static_cast<long long>(s.player->gold()); }); };
    const std::string claim = "click UIRoot/Canvas/Level2/SpringTaskPanel/main/main_task_exchange\nstep 1";
    const std::string back = "click UIRoot/Canvas/Level2/SpringTaskPanel/common_info/back\nstep 1";
    // The loop variable is the task id itself: five rounds, 102 to 106, as day 1 is already
    // claimed in the sample record.
    for (int day = 102; day <= 106; ++day) {
        // Adds the task id to the message of any failure in this round.
        SCOPED_TRACE(day);
        // 86400 seconds are one full day, so whatever the hour, exactly one midnight is passed.
        // The first round skips it because the sample starts on day 2.
        if (day > 102) e2e.Run("step 86400");  // the next day
        std::string out = e2e.Run("click task\nstep 1");
        ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<SpringTaskPanel>() != nullptr; }, 5)) << out << e2e.Run("screens");
        SpringTaskPanel* tasks = UIMgr::GetPanel<SpringTaskPanel>();
        ASSERT_EQ(tasks->mainTaskId(), day) << out;
        EXPECT_FALSE(tasks->main_locked()->activeSelf());
        const long long before = gold();
        // Requests add up over the rounds, so each round compares with its own start: the second
        // begins at 1 and waits for 2.
        const std::size_t claims = e2e.server().CountOf<SprotoType::PGetActivityNewYearTaskReward>();
        out = e2e.Run(claim);
        ASSERT_TRUE(e2e.StepUntil([&] { return e2e.server().CountOf<SprotoType::PGetActivityNewYearTaskReward>() == claims + 1; }, 5)) << out;
        ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<RewardPanel>() != nullptr; }, 5)) << "the reward box";
        e2e.Run("step 1\nclick content/oK\nstep 1");
        // The exact net change: a reward that itself paid gold would break this check.
        EXPECT_EQ(gold(), before - 100) << "its gold handed in";
        if (day < 106) {
            // After claiming 102 the screen moves on to 103 but keeps it locked; the next round's
            // day step opens it.
            EXPECT_EQ(tasks->mainTaskId(), day + 1) << "the next day's task, locked until its midnight";
            EXPECT_TRUE(tasks->main_locked()->activeSelf());
        } else {
            // No task follows 106, so the screen has nothing to move on to and marks this one as
            // received.
            EXPECT_EQ(tasks->mainTaskId(), 106) << "the last day stays, claimed";
            EXPECT_TRUE(tasks->main_received()->activeSelf());
        }
        out = e2e.Run(back);
        // The next round starts from the hub and waits for the task screen to appear, a wait that
        // a screen still open from this round would satisfy at once.
        ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<SpringTaskPanel>() == nullptr; }, 5)) << out;
    }
}

}  // namespace
}  // namespace Norvane::App
