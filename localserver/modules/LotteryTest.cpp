// The classic draw's guarantee on the local server ("再抽N次必得卡牌", guarantee_cd): it moves with
// every draw, a ten-draw's included, a card drawn starts it again, the draw that would run it out
// gives a card, and the player keeps it across a restart of the server. A card drawn or dug that
// the player owns already pays what its Item row's resultDecompose Reward row holds.
#include "localserver/modules/LotteryRules.h"

#include "localserver/DirectRequests.h"
#include "localserver/LocalGameServer.h"
#include "localserver/LocalServerState.h"
#include "localserver/LocalServerStore.h"
#include "localserver/PaidItems.h"

#include "protocol/SprotoType/CardLotteryData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/LotteryTimesData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "testkit/TempDir.h"
#include "testkit/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace Norvane::LotteryRules {
namespace {

using namespace SprotoType;

const std::string kShipped = NORVANE_CONTENT_DIR;
constexpr int kCard = 101001;  // 沈川·1, a card of the sample's draws

int Guarantee(LocalGameServer& server, int pool) {
    return server.WithState([&](LocalServerState& s) {
        for (const auto& t : *s.Get<LotteryState>().times)
            if (t->lottery_type() == pool) return t->guarantee_cd();
        return -1;
    });
}

PLottery::request DrawOf(int pool, int times) {
    PLottery::request req;
    req.set_lottery_type(pool);
    req.set_times(times);
    return req;
}

TEST(LotteryRulesTest, OneDrawMovesTheGuaranteeAndTheDrawThatRunsItOutIsACard) {
    testkit::TestWorld world;
    LocalGameServer server{LocalGameServer::Options{kShipped + "/Server"}};
    ASSERT_TRUE(server.Start()) << server.failure();
    const std::vector<int> draws{501, kCard, 502};
    struct Case {
        const char* name;
        int item, guarantee, left;
        int after, drawn;
    } cases[] = {
        {"an item lowers it", 501, 10, 8, 7, 501},
        {"a card starts it again", kCard, 10, 3, 10, kCard},
        {"the last draw before the guarantee is the first card of the draws", 502, 10, 1, 10, kCard},
        {"a pool without a guarantee", 501, 0, 5, 5, 501},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int item = c.item;
        const int after = server.WithState([&](LocalServerState& s) { return GuaranteeAfter(draws, s.Get<StoryCards>(), c.guarantee, c.left, item); });
        EXPECT_EQ(after, c.after);
        EXPECT_EQ(item, c.drawn);
    }
}

TEST(LotteryRulesTest, APaidTenDrawMovesTheGuaranteeWhichIsKeptAcrossARestart) {
    testkit::TestWorld world;
    testkit::TempDir folder("norvane-lottery-guarantee");
    const std::string store = (folder.path() / LocalServerStore::kFileName).string();
    {
        LocalGameServer server{LocalGameServer::Options{kShipped + "/Server", store}};
        ASSERT_TRUE(server.Start()) << server.failure();
        ASSERT_EQ(Guarantee(server, 1), 8) << "the sample's diamond pool";
        server.WithState([](LocalServerState& s) { s.player->set_diamond(900); });
        const auto ten = AskDirectly<PLottery>(server, DrawOf(1, 10));
        ASSERT_EQ(ten.result, 0);
        EXPECT_EQ(server.WithState([](LocalServerState& s) { return s.player->diamond(); }), 0) << "paid: tenCost 900";
        // The sample's draws: a card first and fifth, then five others: 10 - 5.
        EXPECT_EQ(Guarantee(server, 1), 5);
    }
    LocalGameServer server{LocalGameServer::Options{kShipped + "/Server", store}};
    ASSERT_TRUE(server.Start()) << server.failure();
    EXPECT_EQ(Guarantee(server, 1), 5) << "kept";
}

TEST(LotteryRulesTest, TheDrawThatRunsTheGuaranteeOutGivesACard) {
    testkit::TestWorld world;
    // The sample data with draws whose only card is the last.
    testkit::TempDir data("norvane-lottery-no-card");
    std::filesystem::copy(kShipped + "/Server", data.path(), std::filesystem::copy_options::recursive);
    std::ifstream in(data.path() / "Lottery" / "rules.json");
    std::stringstream text;
    text << in.rdbuf();
    std::string rules = text.str();
    const std::size_t at = rules.find("\"draw\"");
    ASSERT_NE(at, std::string::npos);
    rules.replace(at, rules.find(']', at) + 1 - at, "\"draw\": [501, 502, 2, 503, 501, 502, 2, 503, 501, 101001]");
    testkit::WriteFile(data.path() / "Lottery" / "rules.json", rules);

    LocalGameServer server{LocalGameServer::Options{data.path().string(), {}, kShipped + "/Data/Table"}};
    ASSERT_TRUE(server.Start()) << server.failure();
    ASSERT_EQ(Guarantee(server, 1), 8);
    server.WithState([](LocalServerState& s) { s.player->set_diamond(900); });
    const auto ten = AskDirectly<PLottery>(server, DrawOf(1, 10));
    ASSERT_EQ(ten.result, 0);
    ASSERT_TRUE(ten.reply.data());
    ASSERT_EQ(ten.reply.data()->size(), 10u);
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_EQ((*ten.reply.data())[i]->item_id() == kCard, i == 7 || i == 9) << "draw " << i + 1 << ": the eighth is the guaranteed card";
    EXPECT_EQ(Guarantee(server, 1), 10) << "the last draw's card starts it again";
}

// What the player holds: the gold, the dust and the bag by item.
std::map<int, long long> Holdings(LocalGameServer& server) {
    return server.WithState([](LocalServerState& s) {
        std::map<int, long long> held{{2, s.player->gold()}, {kDustItem, s.player->dust()}};
        for (const auto& item : *s.items)
            if (item) held[item->item_id()] += item->count();
        return held;
    });
}

std::map<int, long long> Counted(const ItemList& items) {
    std::map<int, long long> counts;
    if (items)
        for (const auto& item : *items)
            if (item) counts[item->item_id()] += item->count();
    return counts;
}

// A text file's contents with one part replaced (which must be there).
void Rewrite(const std::filesystem::path& file, const std::string& from, const std::string& to) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    std::string body = text.str();
    const std::size_t at = body.find(from);
    ASSERT_NE(at, std::string::npos) << file << ": " << from;
    body.replace(at, from.size(), to);
    in.close();
    testkit::WriteFile(file, body);
}

// The client's tables with the owned cards' exchanges made distinct: 初遇 (101001, a draw of the
// classic pool) turns into 70 gold and 3 星辉, 雨夜 (102001, the first dig's card) into 45 gold
// and 7 dust.
TEST(LotteryRulesTest, AnOwnedCardDrawnOrDugPaysTheRewardRowItsItemRowNames) {
    testkit::TestWorld world;
    testkit::TempDir tables("norvane-lottery-duplicates");
    std::filesystem::copy(kShipped + "/Data/Table", tables.path(), std::filesystem::copy_options::recursive);
    Rewrite(tables.path() / "ItemTable.json", R"("effect_1": 3101, "resultDecompose": 15101)", R"("effect_1": 3101, "resultDecompose": 99001)");
    Rewrite(tables.path() / "ItemTable.json", R"("effect_1": 3201, "resultDecompose": 15201)", R"("effect_1": 3201, "resultDecompose": 99002)");
    Rewrite(tables.path() / "RewardTable.json", R"({"TableData": [)",
            R"({"TableData": [{"id": 99001, "itemList": "2&70;503&3"}, {"id": 99002, "itemList": "2&45;4&7"},)");
    LocalGameServer server{LocalGameServer::Options{kShipped + "/Server", {}, tables.path().string()}};
    ASSERT_TRUE(server.Start()) << server.failure();
    server.WithState([](LocalServerState& s) {
        ASSERT_TRUE(s.Get<StoryCards>().Owns(kCard) && s.Get<StoryCards>().Owns(102001)) << "the sample player owns both";
        s.player->set_diamond(1000);
    });

    // The classic draw's first item is 初遇.
    auto before = Holdings(server);
    const auto drawn = AskDirectly<PLottery>(server, DrawOf(1, 1));
    ASSERT_EQ(drawn.result, 0);
    EXPECT_EQ(Counted(drawn.reply.data()), (std::map<int, long long>{{kCard, 1}}));
    EXPECT_EQ(Counted(drawn.reply.decompose_list()), (std::map<int, long long>{{2, 70}, {503, 3}}));
    auto after = Holdings(server);
    EXPECT_EQ(after[2] - before[2], 70);
    EXPECT_EQ(after[503] - before[503], 3);
    EXPECT_EQ(after[kDustItem], before[kDustItem]) << "no dust in its row";

    // A finished dig collected: its card is 雨夜.
    server.WithState([](LocalServerState& s) { s.Get<LotteryState>().record->set_state(3); });
    before = Holdings(server);
    const auto dug = AskDirectly<PCardLotteryReward>(server, {});
    ASSERT_EQ(dug.result, 0);
    EXPECT_EQ(Counted(dug.reply.decompose_list()), (std::map<int, long long>{{2, 45}, {kDustItem, 7}}));
    after = Holdings(server);
    EXPECT_EQ(after[2] - before[2], 45);
    EXPECT_EQ(after[kDustItem] - before[kDustItem], 7) << "into the profile's dust";
    EXPECT_EQ(after[503], before[503]) << "nothing else";
}

// The dust a duplicate pays is the player's: two 初遇 of a ten-draw, each exchanged for its row's
// 9 dust, are 18 more dust after the server is started again on the same save.
TEST(LotteryRulesTest, TheDustADuplicatePaysIsKeptAcrossARestart) {
    testkit::TestWorld world;
    testkit::TempDir folder("norvane-lottery-dust");
    const std::filesystem::path tables = folder.path() / "Table";
    std::filesystem::copy(kShipped + "/Data/Table", tables, std::filesystem::copy_options::recursive);
    Rewrite(tables / "ItemTable.json", R"("effect_1": 3101, "resultDecompose": 15101)", R"("effect_1": 3101, "resultDecompose": 99001)");
    Rewrite(tables / "RewardTable.json", R"({"TableData": [)", R"({"TableData": [{"id": 99001, "itemList": "4&9"},)");
    const std::string store = (folder.path() / LocalServerStore::kFileName).string();
    long long dust = 0;
    {
        LocalGameServer server{LocalGameServer::Options{kShipped + "/Server", store, tables.string()}};
        ASSERT_TRUE(server.Start()) << server.failure();
        server.WithState([](LocalServerState& s) { s.player->set_diamond(900); });
        dust = Holdings(server)[kDustItem];
        const auto ten = AskDirectly<PLottery>(server, DrawOf(1, 10));
        ASSERT_EQ(ten.result, 0);
        ASSERT_EQ(Counted(ten.reply.data())[kCard], 2) << "the sample's ten-draw";
        EXPECT_EQ(Counted(ten.reply.decompose_list())[kDustItem], 18);
        EXPECT_EQ(Holdings(server)[kDustItem], dust + 18);
    }
    LocalGameServer server{LocalGameServer::Options{kShipped + "/Server", store, tables.string()}};
    ASSERT_TRUE(server.Start()) << server.failure();
    EXPECT_EQ(Holdings(server)[kDustItem], dust + 18) << "kept";
}

}  // namespace
}  // namespace Norvane::LotteryRules
