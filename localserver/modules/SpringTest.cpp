// The spring festival's rules on the local server, asked by name against the shipped sample data:
// the main tasks are listed so that the task screen (which shows the first listed one, or the one
// after it once that one is claimed) shows each day's task on its day, as the midnights open them;
// a fireworks purchase lists what it bought.
#include "localserver/modules/SpringRules.h"

#include "localserver/DirectRequests.h"
#include "localserver/LocalGameServer.h"
#include "localserver/LocalServerState.h"

#include "protocol/SprotoType/ActivityNewYearTaskData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "testkit/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace Norvane::SpringRules {
namespace {

using namespace SprotoType;

class SpringRulesTest : public ::testing::Test {
protected:
    testkit::TestWorld world;
    LocalGameServer server{LocalGameServer::Options{std::string(NORVANE_CONTENT_DIR) + "/Server"}};
    void SetUp() override { ASSERT_TRUE(server.Start()) << server.failure(); }

    void NextDay() {
        server.WithState([&](LocalServerState& state) {
            LocalServerCall call(server, state, -1, 0);
            call.MoveTimeTo(call.now() + 86400);
        });
    }
    // The main task the task screen shows from the task fetch's answer, by the screen's rule, and
    // its state.
    std::pair<int, int> ShownMainTask() {
        const auto tasks = AskDirectly<PGetActivityNewYearTaskData>(server, {}).reply;
        if (!tasks.type_task_ids() || !tasks.type_task_ids()->type_1() || tasks.type_task_ids()->type_1()->empty() || !tasks.data())
            return {0, 0};
        const auto stateOf = [&](int id) {
            const auto it = tasks.data()->find(id);
            return it == tasks.data()->end() || !it->second ? -9 : it->second->state();
        };
        int id = tasks.type_task_ids()->type_1()->front();
        if (stateOf(id) == 2 && id + 1 <= 106) ++id;  // the main tasks are 101 to 106
        return {id, stateOf(id)};
    }
    int Claim(int id) {
        PGetActivityNewYearTaskReward::request req;
        req.set_id(id);
        return AskDirectly<PGetActivityNewYearTaskReward>(server, req).result;
    }
    long long Gold() {
        return server.WithState([](LocalServerState& s) { return static_cast<long long>(s.player->gold()); });
    }
};

TEST_F(SpringRulesTest, EveryDaysMainTaskIsShownAndClaimableOnItsDay) {
    // The sample: day 1 claimed, day 2 ready.
    EXPECT_EQ(ShownMainTask(), std::make_pair(102, 1));
    ASSERT_EQ(Claim(102), 0);
    EXPECT_EQ(ShownMainTask(), std::make_pair(103, -1)) << "day 3 shown locked until its midnight";
    for (int day = 103; day <= 106; ++day) {
        SCOPED_TRACE(day);
        NextDay();
        ASSERT_EQ(ShownMainTask(), std::make_pair(day, 1)) << "opened at midnight, the player holding its 100 gold";
        const long long gold = Gold();
        ASSERT_EQ(Claim(day), 0);
        EXPECT_EQ(Gold(), gold - 100) << "the task's gold handed in";
    }
    EXPECT_EQ(ShownMainTask(), std::make_pair(106, 2)) << "the last day stays shown, claimed";
    NextDay();
    EXPECT_EQ(ShownMainTask(), std::make_pair(106, 2));
}

TEST_F(SpringRulesTest, ADayLeftUnclaimedStaysShownUntilItIsClaimed) {
    NextDay();  // day 3 opens while day 2 waits
    EXPECT_EQ(ShownMainTask(), std::make_pair(102, 1));
    ASSERT_EQ(Claim(102), 0);
    EXPECT_EQ(ShownMainTask(), std::make_pair(103, 1)) << "then the next day's, already open";
    ASSERT_EQ(Claim(103), 0);
    EXPECT_EQ(ShownMainTask(), std::make_pair(104, -1));
}

TEST_F(SpringRulesTest, AFireworksPurchaseListsTheFireworksItBought) {
    const auto bought = AskDirectly<PActivityNewYearBuyFireworks>(server, {});
    ASSERT_EQ(bought.result, 0);
    ASSERT_TRUE(bought.reply.items());
    ASSERT_EQ(bought.reply.items()->size(), 1u);
    EXPECT_EQ(bought.reply.items()->front()->item_id(), 991701) << "烟花";
    EXPECT_EQ(bought.reply.items()->front()->count(), 5) << "apPurchaseNum, as the pop-up shows";
    EXPECT_EQ(server.WithState([](LocalServerState& s) { return s.Get<SpringState>().data->fireworks_count(); }), 10)
        << "the record's five and the five bought";
}

}  // namespace
}  // namespace Norvane::SpringRules
