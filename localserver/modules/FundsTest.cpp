// The character funds' claim on the local server, its rules asked by name against the shipped
// sample data and the client's RPFund and Reward rows: only a bought fund pays, every open level
// at once and once, and a fund bought later pays its open levels as the first did. Every
// character's levels open by the bracelets the store sells for that character, each level pays
// the one item its row shows, and the last one the fund's own outfit.
#include "localserver/modules/FundsRules.h"

#include "localserver/LocalGameServer.h"
#include "localserver/DirectRequests.h"
#include "localserver/LocalServerState.h"
#include "localserver/modules/OutfitsRules.h"

#include "protocol/SprotoType/FashionData.h"
#include "protocol/SprotoType/FundData.h"
#include "protocol/SprotoType/FundRpData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PBuyGoods.h"
#include "protocol/SprotoType/PGetFundData.h"
#include "protocol/SprotoType/PUseItem.h"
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

TEST(FundsRoadTest, EachCharactersBraceletsOpenEveryLevelAndTheLastPaysTheFundsOwnOutfit) {
    struct Case {
        int chr;
        int bracelet;  // the character's resonance gift
        int offer;     // its offer on the cat shop page (idx)
        int outfit;    // the fund's outfit the screens show (ConstData 11000 + chr)
    } cases[] = {{1, 150001, 26, 10003}, {2, 150002, 27, 20002}, {3, 150003, 28, 30002}, {4, 150004, 29, 40002}};
    for (const Case& c : cases) {
        SCOPED_TRACE("character " + std::to_string(c.chr));
        testkit::TestWorld world;
        LocalGameServer server{LocalGameServer::Options{std::string(NORVANE_CONTENT_DIR) + "/Server"}};
        ASSERT_TRUE(server.Start()) << server.failure();
        server.WithState([&](LocalServerState& state) {
            LocalServerCall call(server, state, -1, 0);
            MarkBought(call, c.chr);
            // Levels already claimed in the sample are claimable again, so that all four pay here.
            for (const auto& fund : *state.Get<FundsState>().funds)
                if (fund->chr_id() == c.chr)
                    for (const auto& level : *fund->fund_rp_data()) level->set_state(0);
        });
        const auto points = [&] {
            return server.WithState([&](LocalServerState& s) {
                for (const auto& ch : *s.player->characters())
                    if (ch->id() == c.chr) return ch->rp();
                return -1;
            });
        };
        const int before = points();
        ASSERT_LT(before, 600);
        // Twenty bracelets (200 gold each) bought and given: 600 points more.
        const long long gold = server.WithState([](LocalServerState& s) { return static_cast<long long>(s.player->gold()); });
        PBuyGoods::request buy;
        buy.set_shop_type(3);
        buy.set_idx(c.offer);
        buy.set_num(20);
        ASSERT_EQ(AskDirectly<PBuyGoods>(server, buy).result, 0);
        EXPECT_EQ(server.WithState([](LocalServerState& s) { return static_cast<long long>(s.player->gold()); }), gold - 4000);
        const int uid = server.WithState([&](LocalServerState& s) {
            for (const auto& e : *s.items)
                if (e && e->item_id() == c.bracelet) return e->item_uid();
            return 0;
        });
        PUseItem::request use;
        use.set_item_uid(uid);
        use.set_count(20);
        ASSERT_EQ(AskDirectly<PUseItem>(server, use).result, 0);
        EXPECT_EQ(points(), before + 600);

        std::map<int, int> states;
        for (const auto& fund : *AskDirectly<PGetFundData>(server, {}).reply.data())
            if (fund->chr_id() == c.chr)
                for (const auto& level : *fund->fund_rp_data()) states[level->id()] = level->state();
        const int row = c.chr * 100;
        EXPECT_EQ(states, (std::map<int, int>{{row + 1, 1}, {row + 2, 1}, {row + 3, 1}, {row + 4, 1}}));

        // What each level's row shows: 100 and 60 diamonds, 经验书 ×3, 50 diamonds; no energy.
        PGetFundRpReward::request claim;
        claim.set_chr_id(c.chr);
        const auto paid = AskDirectly<PGetFundRpReward>(server, claim);
        ASSERT_EQ(paid.result, 0);
        std::map<int, long long> items;
        for (const auto& item : *paid.reply.items()) items[item->item_id()] += item->count();
        EXPECT_EQ(items, (std::map<int, long long>{{1, 210}, {999201, 3}}));
        server.WithState([&](LocalServerState& s) {
            EXPECT_TRUE(OutfitsRules::Owns(s, c.outfit));
            for (const auto& outfit : *s.Get<OutfitsRules::OutfitsState>().owned)
                if (outfit->id() == c.outfit) EXPECT_EQ(outfit->chr(), c.chr) << "the character's own outfit";
        });
    }
}

}  // namespace
}  // namespace Norvane::FundsRules
