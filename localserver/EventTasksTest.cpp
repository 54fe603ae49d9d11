// The events' counters as the local server moves them, against the shipped sample data and the
// client's tables: the seven days' tasks by the deeds their rows name (and only those), the
// festival's login and beast tasks, the cumulative top-up by the prices of what was delivered,
// the festival's packs by the limits of their Recharge rows (the free one every day), the survey
// and the first-purchase event leaving the list, a bought fund's levels opening with the points,
// the secrets event's key tasks by the deeds their rows name.
#include "localserver/DirectRequests.h"
#include "localserver/EventTasks.h"
#include "localserver/LocalGameServer.h"
#include "localserver/LocalServerState.h"
#include "localserver/PurchaseTestSupport.h"

#include "protocol/SprotoType/ActivityData.h"
#include "protocol/SprotoType/ActivityNewYearTaskData.h"
#include "protocol/SprotoType/ActivityNewYearTaskItemData.h"
#include "protocol/SprotoType/ActivityRechargeData.h"
#include "protocol/SprotoType/ActivitySecrets.h"
#include "protocol/SprotoType/ActivityTotalRechargeData.h"
#include "protocol/SprotoType/FundData.h"
#include "protocol/SprotoType/FundRpData.h"
#include "protocol/SprotoType/PActivityFreeOrder.h"
#include "protocol/SprotoType/PFinishActivity.h"
#include "protocol/SprotoType/PGetActivities.h"
#include "protocol/SprotoType/PGetActivityNewYearTaskData.h"
#include "protocol/SprotoType/PGetActivitySecretsData.h"
#include "protocol/SprotoType/PGetActivityTotalRechargeData.h"
#include "protocol/SprotoType/PGetFirstPurchaseReward.h"
#include "protocol/SprotoType/PGetFundData.h"
#include "protocol/SprotoType/PGetLongJMTaskReward.h"
#include "protocol/SprotoType/PGetSevenDaysData.h"
#include "protocol/SprotoType/PLogin.h"
#include "protocol/SprotoType/PSendGift.h"
#include "protocol/SprotoType/PTopUpOrder.h"
#include "protocol/SprotoType/PTopUpQuery.h"
#include "protocol/SprotoType/PUseItem.h"
#include "protocol/SprotoType/SecretsEachTask.h"
#include "protocol/SprotoType/SevenDaysData.h"
#include "protocol/SprotoType/SevenDaysTaskData.h"
#include "testkit/TestWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <utility>

namespace Norvane {
namespace {

using namespace SprotoType;

class EventTasksTest : public ::testing::Test {
protected:
    testkit::TestWorld world;
    LocalGameServer server{LocalGameServer::Options{std::string(NORVANE_CONTENT_DIR) + "/Server"}};
    void SetUp() override { ASSERT_TRUE(server.Start()) << server.failure(); }

    void Count(EventTaskKind kind, int count = 1) {
        server.WithState([&](LocalServerState& state) {
            LocalServerCall call(server, state, -1, 0);
            CountEventTask(call, kind, 1, count);
        });
    }
    // The server's time moved past the next midnight (the days turn).
    void NextDay() {
        server.WithState([&](LocalServerState& state) {
            LocalServerCall call(server, state, -1, 0);
            call.MoveTimeTo(call.now() + 86400);
        });
    }
    // The seven days' tasks as the fetch answers them: id -> (progress, state).
    std::map<int, std::pair<int, int>> SevenDays() {
        std::map<int, std::pair<int, int>> tasks;
        const auto data = AskDirectly<PGetSevenDaysData>(server, {}).reply.data();
        if (data && data->task_data())
            for (const auto& t : *data->task_data()) tasks[t->id()] = {t->finished_value(), t->state()};
        return tasks;
    }
    // The festival's tasks as the fetch answers them: id -> (first requirement's progress, state).
    std::map<int, std::pair<int, int>> SpringTasks() {
        std::map<int, std::pair<int, int>> tasks;
        const auto reply = AskDirectly<PGetActivityNewYearTaskData>(server, {}).reply;
        if (reply.data())
            for (const auto& [id, t] : *reply.data())
                tasks[static_cast<int>(id)] = {t->req_data() && !t->req_data()->empty() ? t->req_data()->front()->got_num() : -1, t->state()};
        return tasks;
    }
    int EventState(int id) {
        const auto list = AskDirectly<PGetActivities>(server, {}).reply.data();
        if (list)
            for (const auto& e : *list)
                if (e->id() == id) return e->state();
        return -100;
    }
    // A purchase of the Recharge row on the channel road, paid and delivered; the query's result.
    int Buy(int recharge) { return Norvane::Buy(server, recharge, "trade-" + std::to_string(++trades_)); }
    int FreePack() {
        PActivityFreeOrder::request r;
        r.set_id(17101);
        return AskDirectly<PActivityFreeOrder>(server, r).result;
    }

private:
    int trades_ = 0;
};

// Each deed moves exactly the seven days' tasks whose rows name it, up to their targets; a task
// the sample has no record of gets one.
TEST_F(EventTasksTest, TheSevenDaysTasksMoveByTheDeedsTheirRowsName) {
    const auto before = SevenDays();
    ASSERT_EQ(before.at(103), std::make_pair(1, 0)) << "the sample's gift task: 1 of 3";
    ASSERT_FALSE(before.count(110)) << "day 4's draw task has no record yet";
    struct Case {
        const char* name;
        EventTaskKind kind;
        int count;
        std::map<int, std::pair<int, int>> moved;  // what the deed changes
    } cases[] = {
        {"a gift", EventTaskKind::Gift, 1, {{103, {2, 0}}, {105, {1, 0}}, {107, {1, 1}}, {116, {1, 1}}}},
        {"a ten-draw, clamped to the targets", EventTaskKind::CardDraw, 10, {{106, {3, 1}}, {108, {2, 1}}, {110, {1, 1}}}},
        {"a chat", EventTaskKind::Chat, 1, {{109, {1, 0}}, {111, {1, 0}}, {113, {1, 1}}}},
        {"a beast stage: no seven days' task", EventTaskKind::BeastStage, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto was = SevenDays();
        Count(c.kind, c.count);
        const auto now = SevenDays();
        std::map<int, std::pair<int, int>> moved;
        for (const auto& [id, task] : now)
            if (!was.count(id) || was.at(id) != task) moved[id] = task;
        EXPECT_EQ(moved, c.moved);
    }
    // The gift of the player's own road, through the gift request.
    PSendGift::request gift;
    gift.set_chr(1);
    gift.set_item_id(170001);
    ASSERT_EQ(AskDirectly<PSendGift>(server, gift).result, 0);
    EXPECT_EQ(SevenDays().at(103), std::make_pair(3, 1)) << "3 of 3: claimable";
}

// The login task counts each server day once, whatever the logins of the day; the beast task
// counts a claimed stage.
TEST_F(EventTasksTest, TheFestivalsLoginTaskCountsDaysAndTheBeastTaskStages) {
    ASSERT_EQ(SpringTasks().at(401), std::make_pair(0, 0));
    for (int login = 0; login < 2; ++login) AskDirectly<PLogin>(server, {});
    EXPECT_EQ(SpringTasks().at(401), std::make_pair(1, 0)) << "two logins of one day";
    NextDay();
    EXPECT_EQ(SpringTasks().at(401), std::make_pair(2, 0)) << "the day turned while playing";
    AskDirectly<PLogin>(server, {});
    EXPECT_EQ(SpringTasks().at(401), std::make_pair(2, 0));
    NextDay();
    EXPECT_EQ(SpringTasks().at(401), std::make_pair(3, 1)) << "3 of 3: claimable";
    const int stages = SpringTasks().at(501).first;
    Count(EventTaskKind::BeastStage);
    EXPECT_EQ(SpringTasks().at(501), std::make_pair(stages + 1, 0));
}

// Every delivered purchase adds its Recharge row's price; the tiers the score reaches open.
TEST_F(EventTasksTest, TheTopUpCountsThePricesOfDeliveredPurchases) {
    const auto record = [&] { return AskDirectly<PGetActivityTotalRechargeData>(server, {}).reply.data(); };
    ASSERT_EQ(record()->score(), 0);
    ASSERT_EQ(Buy(103), 0);  // 68
    EXPECT_EQ(record()->score(), 68);
    EXPECT_EQ((*record()->recharge_data())[0]->state(), 0) << "68 of 100";
    ASSERT_EQ(Buy(102), 0);  // 30
    ASSERT_EQ(Buy(101), 0);  // 6
    EXPECT_EQ(record()->score(), 104);
    EXPECT_EQ((*record()->recharge_data())[0]->state(), 1) << "the first tier, 100, reached";
    EXPECT_EQ((*record()->recharge_data())[1]->state(), 0);
    EXPECT_EQ(record()->extra_reward_state(), 0);
}

// The free pack once a day, every day; the lifetime pack once; a paid pack is refused once its
// limit is used.
TEST_F(EventTasksTest, TheFestivalsPacksKeepTheLimitsOfTheirRows) {
    EXPECT_EQ(FreePack(), 0);
    EXPECT_EQ(FreePack(), 908) << "taken today";
    for (int day = 0; day < 2; ++day) {
        NextDay();
        EXPECT_EQ(FreePack(), 0) << "day " << day + 2;
        EXPECT_EQ(FreePack(), 908);
    }
    EXPECT_EQ(Buy(17103), 0);
    EXPECT_EQ(Buy(17103), 2002) << "once in all";
    NextDay();
    EXPECT_EQ(Buy(17103), 2002);
    EXPECT_EQ(Buy(17102), 0);
    EXPECT_EQ(Buy(17102), 2002) << "once a day";
}

// The survey answered and the first-purchase gift taken leave the event list; the first
// purchase opened the gift's event.
TEST_F(EventTasksTest, DoneEventsLeaveTheList) {
    EXPECT_EQ(EventState(1), 1);
    PFinishActivity::request answers;
    answers.set_id(1);
    answers.set_data("1,2;4,5");
    ASSERT_EQ(AskDirectly<PFinishActivity>(server, answers).result, 0);
    EXPECT_EQ(EventState(1), 2);
    EXPECT_EQ(AskDirectly<PFinishActivity>(server, answers).result, 3103);

    EXPECT_EQ(EventState(5001), -100) << "no gift before the first purchase";
    ASSERT_EQ(Buy(102), 0);
    EXPECT_EQ(EventState(5001), 1);
    ASSERT_EQ(AskDirectly<PGetFirstPurchaseReward>(server, {}).result, 0);
    EXPECT_EQ(EventState(5001), -1);
}

// A bought fund's level opens once the character's points reach its row's rp (150 for level 3):
// two bracelets raise character 1 from 100 to 160.
TEST_F(EventTasksTest, AFundsLevelOpensWithTheCharactersPoints) {
    const auto level3 = [&] {
        for (const auto& fund : *AskDirectly<PGetFundData>(server, {}).reply.data())
            if (fund->chr_id() == 1)
                for (const auto& level : *fund->fund_rp_data())
                    if (level->id() == 103) return level->state();
        return -1;
    };
    ASSERT_EQ(level3(), 0);
    PUseItem::request use;
    use.set_item_uid(16);
    use.set_count(1);
    ASSERT_EQ(AskDirectly<PUseItem>(server, use).result, 0);
    EXPECT_EQ(level3(), 0) << "130 points";
    ASSERT_EQ(AskDirectly<PUseItem>(server, use).result, 0);
    EXPECT_EQ(level3(), 1) << "160 points";
}

// The secrets event's key tasks count the deeds their rows name (taskType date, article, chat)
// up to their targets, where they can be claimed; a task done or claimed moves no further, and
// the claim counts its key for the reveals.
TEST_F(EventTasksTest, TheSecretsKeyTasksMoveByTheDeedsTheirRowsNameUpToTheirTargets) {
    const auto record = [&] { return AskDirectly<PGetActivitySecretsData>(server, {}).reply.data(); };
    const auto keyTasks = [&] {
        std::map<int, std::pair<int, int>> tasks;  // id -> (progress, status)
        for (const auto& t : *record()->all_long_jm_task()) tasks[static_cast<int>(t->id())] = {t->succ_num(), t->status()};
        return tasks;
    };
    ASSERT_EQ(keyTasks(), (std::map<int, std::pair<int, int>>{{201, {5, 1}}, {202, {3, 0}}, {203, {0, 0}}})) << "the sample's";
    struct Case {
        const char* name;
        EventTaskKind kind;
        int count;
        std::map<int, std::pair<int, int>> moved;
    } cases[] = {
        {"a gift: no key task", EventTaskKind::Gift, 1, {}},
        {"a kept date: its task is done already", EventTaskKind::Date, 1, {}},
        {"a story read", EventTaskKind::ReadStory, 1, {{202, {4, 0}}}},
        {"two chats", EventTaskKind::Chat, 2, {{203, {2, 0}}}},
        {"five chats, clamped to the target", EventTaskKind::Chat, 5, {{203, {3, 1}}}},
        {"six stories read, to the target", EventTaskKind::ReadStory, 6, {{202, {10, 1}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto was = keyTasks();
        Count(c.kind, c.count);
        std::map<int, std::pair<int, int>> moved;
        for (const auto& [id, task] : keyTasks())
            if (was.at(id) != task) moved[id] = task;
        EXPECT_EQ(moved, c.moved);
    }
    const int keys = record()->jm_count();
    PGetLongJMTaskReward::request claim;
    claim.set_id(203);
    ASSERT_EQ(AskDirectly<PGetLongJMTaskReward>(server, claim).result, 0);
    EXPECT_EQ(record()->jm_count(), keys + 1) << "its row's key";
    EXPECT_EQ(AskDirectly<PGetLongJMTaskReward>(server, claim).result, 803) << "claimed once";
    Count(EventTaskKind::Chat);
    EXPECT_EQ(keyTasks().at(203), std::make_pair(3, 2));
}

}  // namespace
}  // namespace Norvane
