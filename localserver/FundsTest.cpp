// The character funds' claim on the local server, its rules asked by name against the shipped
// sample data and the client's RPFund and Reward rows: only a bought fund pays, every open level
// at once and once, and a fund bought later pays its open levels as the first did.
#include "localserver/FundsRules.h"

#include "localserver/LocalGameServer.h"
#include "localserver/LocalServerState.h"

#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "testkit/TestWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace Norvane::FundsRules {
namespace {

using namespace SprotoType;

class FundsRulesTest : public ::testing::Test {
protected:
    testkit::TestWorld world;
    LocalGameServer server{LocalGameServer::Options{std::string(NORVANE_CONTENT_DIR) + "/Server"}};
    void SetUp() override { ASSERT_TRUE(server.Start()) << server.failure(); }

    struct Claimed {
        int result = 0;
        std::map<int, long long> items;  // what the reply shows, by item
        long long diamonds = 0;           // the player's diamonds afterwards
    };
    Claimed Claim(int chr) {
        Claimed claimed;
        server.WithState([&](LocalServerState& state) {
            LocalServerCall call(server, state, -1, 0);
            PGetFundRpReward::request req;
            req.set_chr_id(chr);
            const auto reply = ClaimLevels(req, call);
            claimed.result = call.result();
            if (reply.items())
                for (const auto& item : *reply.items()) claimed.items[item->item_id()] += item->count();
            claimed.diamonds = state.player->diamond();
        });
        return claimed;
    }
    long long Diamonds() {
        return server.WithState([](LocalServerState& s) { return static_cast<long long>(s.player->diamond()); });
    }
};

TEST_F(FundsRulesTest, OnlyABoughtFundPaysItsOpenLevelsOnceAndAFundBoughtLaterPaysAsWell) {
    const long long diamonds = Diamonds();
    // Character 2's levels 1 and 2 are open in the sample, but the fund is not bought.
    EXPECT_EQ(Claim(2).result, 2902);
    EXPECT_EQ(Claim(9).result, 2901) << "no fund of character 9";
    EXPECT_EQ(Diamonds(), diamonds) << "a refusal pays nothing";

    // Character 1's fund is bought: levels 1 and 2 (rows 101 and 102: 100 and 60 diamonds).
    const Claimed first = Claim(1);
    ASSERT_EQ(first.result, 0);
    EXPECT_EQ(first.items, (std::map<int, long long>{{1, 160}}));
    EXPECT_EQ(first.diamonds, diamonds + 160);
    EXPECT_EQ(Claim(1).result, 2903) << "nothing open is left";
    EXPECT_EQ(Diamonds(), diamonds + 160);

    server.WithState([&](LocalServerState& state) {
        LocalServerCall call(server, state, -1, 0);
        MarkBought(call, 2);
    });
    const Claimed later = Claim(2);
    ASSERT_EQ(later.result, 0);
    EXPECT_EQ(later.items, (std::map<int, long long>{{1, 160}}));
    EXPECT_EQ(later.diamonds, diamonds + 320);
}

}  // namespace
}  // namespace Norvane::FundsRules
