// The DIY donut house's rules against the shipped sample data: an order is started once and paid
// once, by its score, and the tips run out.
#include "localserver/DirectRequests.h"
#include "localserver/modules/DiyRules.h"
#include "localserver/LocalGameServer.h"
#include "localserver/LocalServerState.h"

#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "testkit/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace Norvane {
namespace {

using namespace SprotoType;

// Runs the donut house's rules one by one on a started local server and checks the code each call
// ends with, 0 for success. The helpers fill a request and pass it with its rule to Run, which
// drops the reply, so effects show only in later codes and in the player's gold. GoogleTest builds
// the fixture anew for each test, so orders started or tips used in one are not carried in this
// object to the next.
class DiyRulesTest : public ::testing::Test {
protected:
    testkit::TestWorld world;
    LocalGameServer server{LocalGameServer::Options{std::string(NORVANE_CONTENT_DIR) + "/Server"}};
    void SetUp() override { ASSERT_TRUE(server.Start()) << server.failure(); }

    // Each rule run by its name, as the server runs the request; the call's refusal.
    template <class P, class Rule>
    int Run(Rule rule, const typename P::request& request) {
        // Differs from 0 and from the rules' codes, so a rule that never ran cannot pass for a
        // success.
        int result = -1;
        server.WithState([&](LocalServerState& state) {
            LocalServerCall call(server, state, -1, P::Tag);
            rule(request, call);
            result = call.result();
        });
        return result;
    }
    int Start(int order) {
        PDIYStartClick::request r;
        r.set_id(order);
        return Run<PDIYStartClick>(&DiyRules::StartOrder, r);
    }
    int Tip(int order) {
        PDIYCheckPrompt::request r;
        r.set_id(order);
        return Run<PDIYCheckPrompt>(&DiyRules::OpenTip, r);
    }
    int Finish(int order, int score) {
        PDIYEndClick::request r;
        r.set_id(order);
        r.set_result_value(score);
        return Run<PDIYEndClick>(&DiyRules::FinishOrder, r);
    }
    long long Gold() {
        return server.WithState([](LocalServerState& s) { return static_cast<long long>(s.player->gold()); });
    }
};

TEST_F(DiyRulesTest, AnOrderIsStartedOnceAndPaidOnceByItsScore) {
    EXPECT_EQ(Start(9), DiyRules::kNoSuchOrder);
    EXPECT_EQ(Finish(1, 2), DiyRules::kNotInProgress) << "not started";
    ASSERT_EQ(Start(1), 0);
    EXPECT_EQ(Start(1), DiyRules::kNotWaiting) << "started already";
    // Scores just outside 0 to 3 are refused before anything is paid or dropped, so order 1 stays
    // in progress for the finish below.
    for (int score : {-1, 4}) EXPECT_EQ(Finish(1, score), DiyRules::kBadScore) << score;
    const long long gold = Gold();
    ASSERT_EQ(Finish(1, 2), 0);
    EXPECT_EQ(Gold(), gold + 300) << "the score 2 reward of Diy/game.json";
    EXPECT_EQ(Finish(1, 2), DiyRules::kNoSuchOrder) << "a finished order is gone: it pays once";
    EXPECT_EQ(Gold(), gold + 300);
}

TEST_F(DiyRulesTest, TheTipsRunOut) {
    ASSERT_EQ(Tip(1), 0);
    ASSERT_EQ(Tip(2), 0);
    // The count belongs to the shop, not the order: 2, then 1, then 0 after tips on two different
    // orders.
    EXPECT_EQ(Tip(1), DiyRules::kNoTipsLeft) << "the sample's two tips used";
    // The order is looked up before the count, so an unknown one gets its own code even with no
    // tips left.
    EXPECT_EQ(Tip(9), DiyRules::kNoSuchOrder);
}

}  // namespace
}  // namespace Norvane
