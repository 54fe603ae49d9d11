// The collect map's rules on the local server, played against the shipped sample data and the
// client's tables: the cat's marked reward is worth the fish fed and pays its fragments into the
// event record (not the bag), the feeding that uses up the guarantee pays the rare reward and
// starts the guarantee again, fish are bought in the event shop at its goods row's price, and a
// reward the cat marked survives a restart with its worth.
#include "localserver/DirectRequests.h"
#include "localserver/ItemEntries.h"
#include "localserver/LocalGameServer.h"
#include "localserver/LocalServerState.h"
#include "localserver/LocalServerStore.h"

#include "protocol/SprotoType/ActivityDrawingData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PActivityLottery.h"
#include "protocol/SprotoType/PBuyActivityDrawingGoods.h"
#include "protocol/SprotoType/PGetActivityDrawingData.h"
#include "protocol/SprotoType/PGetActivityLotteryReward.h"
#include "protocol/SprotoType/PlayerData.h"
#include "testkit/TempDir.h"
#include "testkit/TestWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>

namespace Norvane {
namespace {

using namespace SprotoType;

// The server and the expected values both read from this folder, so the tests compare against the
// sample rather than against copied numbers.
const std::string kContent = NORVANE_CONTENT_DIR;
constexpr int kFishGoods = 5;

nlohmann::json Json(const std::string& path) { return nlohmann::json::parse(testkit::ReadFile(kContent + "/" + path)); }

// What a list of items holds, by item id.
std::map<int, long long> ById(const ItemList& items) {
    // Entries that share an item id are summed, so two stacks of 3 compare equal to one of 6. A
    // null list gives an empty map.
    std::map<int, long long> out;
    if (items)
        for (const auto& item : *items)
            if (item) out[item->item_id()] += item->count();
    return out;
}
std::map<int, long long> ById(const nlohmann::json& items) {
    std::map<int, long long> out;
    for (const auto& item : items) out[item.at("item_id").get<int>()] += item.at("count").get<long long>();
    return out;
}

// GoogleTest builds a new fixture for each test, so every test gets its own folder and server and
// none sees the fish or diamonds another has spent.
class CollectMapTest : public ::testing::Test {
protected:
    testkit::TestWorld world;
    testkit::TempDir folder{"norvane-collect-map"};
    // Members initialise in declaration order: this path needs the folder, and Started() below
    // needs this path. Destruction runs in reverse, so the server goes before its folder.
    std::string file = (folder.path() / LocalServerStore::kFileName).string();
    const nlohmann::json rewards = Json("Server/CollectMap/rewards.json");
    const int fragmentItem = rewards.at("fragment_item").get<int>();
    const int fishItem = rewards.at("fish_item").get<int>();
    std::unique_ptr<LocalGameServer> server = Started();

    std::unique_ptr<LocalGameServer> Started() {
        auto started = std::make_unique<LocalGameServer>(LocalGameServer::Options{kContent + "/Server", file});
        // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_TRUE(started->Start()) << started->failure();
        return started;
    }
    std::shared_ptr<ActivityDrawingData> Record() { return AskDirectly<PGetActivityDrawingData>(*server, {}).reply.data(); }
    int Feed(int type) {
        PActivityLottery::request feed;
        feed.set_lottery_type(type);
        return AskDirectly<PActivityLottery>(*server, feed).result;
    }
    DirectAnswer<PGetActivityLotteryReward> Collect() { return AskDirectly<PGetActivityLotteryReward>(*server, {}); }
    std::pair<long long, long long> Balances() {
        // Diamonds come first and gold second, read from the server's state rather than from a
        // reply.
        return server->WithState([](LocalServerState& s) { return std::make_pair<long long, long long>(s.player->diamond(), s.player->gold()); });
    }
    long long InBag(int item) {
        return server->WithState([item](LocalServerState& s) {
            long long n = 0;
            for (const auto& entry : *s.items)
                if (entry && entry->item_id() == item) n += entry->count();
            return n;
        });
    }
};

TEST_F(CollectMapTest, TheCatsRewardIsWorthTheFishFedAndItsFragmentsGoToTheMapNotTheBag) {
    const auto perFish = ById(rewards.at("lottery"));
    ASSERT_TRUE(perFish.count(fragmentItem)) << "the cat's reward brings fragments";
    struct Case {
        int type;
        long long fish;
    };
    // The rounds feed 1 + 5 = 6 fish, below the guarantee of ten, so both pay the ordinary reward.
    // The second can feed only because the first collected its mark.
    for (const Case c : {Case{1, 1}, Case{2, 5}}) {
        SCOPED_TRACE(c.type);
        // The comparisons below need this to stay a snapshot while the server's own record
        // changes.
        const auto before = Record();
        const auto balances = Balances();
        ASSERT_EQ(Feed(c.type), 0);
        EXPECT_EQ(Record()->cookie_count(), before->cookie_count() - c.fish);
        const auto got = Collect();
        ASSERT_EQ(got.result, 0);
        std::map<int, long long> expected;
        // The listed counts are per fish: an entry of 20 would be expected as 20 after type 1 and
        // as 100 after type 2.
        for (const auto& [item, count] : perFish) expected[item] = count * c.fish;
        EXPECT_EQ(ById(got.reply.items()), expected) << "what the reward pop-up shows";
        EXPECT_EQ(Record()->map_fragment_count(), before->map_fragment_count() + expected[fragmentItem]);
        EXPECT_EQ(InBag(fragmentItem), 0) << "fragments are the map's count";
        // If the reward held no item 2, the lookup would add a zero and the check would mean that
        // gold is unchanged. It comes after the whole-map comparison, which such an entry would
        // upset.
        EXPECT_EQ(Balances().second, balances.second + expected[2]) << "the gold paid";
        EXPECT_EQ(Collect().result, 3405) << "collected once";
    }
}

TEST_F(CollectMapTest, TheFeedingThatUsesUpTheGuaranteePaysTheRareRewardAndStartsItAgain) {
    const long long guarantee = Record()->left_insurance_times();
    ASSERT_EQ(guarantee, 10) << "the sample's guarantee";
    // The sample's six fish and four bought: five, four, then the one that reaches it.
    PBuyActivityDrawingGoods::request buy;
    buy.set_goods_id(kFishGoods);
    buy.set_num(4);
    ASSERT_EQ(AskDirectly<PBuyActivityDrawingGoods>(*server, buy).result, 0);
    ASSERT_EQ(Feed(2), 0);
    // The guarantee falls by fish, not by requests: one type 2 feeding takes it from 10 to 5.
    EXPECT_EQ(Record()->left_insurance_times(), guarantee - 5);
    EXPECT_EQ(ById(Collect().reply.items())[2], 5 * ById(rewards.at("lottery"))[2]) << "an ordinary reward";
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(Feed(1), 0);
        // The fourth mark is left uncollected on purpose, so that the next feeding meets a waiting
        // reward.
        if (i < 3) ASSERT_EQ(Collect().result, 0);
    }
    EXPECT_EQ(Record()->left_insurance_times(), guarantee - 9);
    // The refusal must not count against the guarantee, which stands at 1. If it did, the
    // guarantee would restart here and the feeding after the collect would leave it below full.
    ASSERT_EQ(Feed(1), 3404) << "a reward waits on the map";
    ASSERT_EQ(Collect().result, 0);
    ASSERT_EQ(Feed(1), 0);
    EXPECT_EQ(Record()->left_insurance_times(), guarantee) << "the guarantee starts again";
    // Read after the purchase and the last feeding, so the difference is what the collect alone
    // pays.
    const auto diamonds = Balances().first;
    const auto rare = Collect();
    ASSERT_EQ(rare.result, 0);
    EXPECT_EQ(ById(rare.reply.items()), ById(rewards.at("rare")));
    EXPECT_EQ(Balances().first, diamonds + ById(rewards.at("rare"))[1]);
}

TEST_F(CollectMapTest, FishAreBoughtAtTheirRowsPriceAndAMarkedRewardKeepsItsWorthOverARestart) {
    nlohmann::json row;
    const nlohmann::json goods = Json("Data/Table/ActivityDrawingGoodsTable.json");
    // If no row matches, row stays null and the value() calls below throw, which fails the test.
    for (const auto& r : goods.at("TableData"))
        if (r.at("id") == kFishGoods) row = r;
    ASSERT_EQ(row.value("showId", 0), fishItem) << "the shop sells fish";
    ASSERT_NE(row.value("priceType", 0), 0) << "for diamonds";
    const long long price = row.value("price", 0), each = row.value("amountTag", 0);
    // The player holds the price of three and a half: four are refused, three bought.
    server->WithState([price](LocalServerState& s) { s.player->set_diamond(static_cast<std::int32_t>(3 * price + price / 2)); });
    PBuyActivityDrawingGoods::request buy;
    buy.set_goods_id(kFishGoods);
    buy.set_num(4);
    EXPECT_EQ(AskDirectly<PBuyActivityDrawingGoods>(*server, buy).result, 43) << "钻石不足";
    const long long fish = Record()->cookie_count();
    buy.set_num(3);
    const auto bought = AskDirectly<PBuyActivityDrawingGoods>(*server, buy);
    ASSERT_EQ(bought.result, 0);
    EXPECT_EQ(ById(bought.reply.items()), (std::map<int, long long>{{fishItem, 3 * each}}));
    // With a price of 60 the player holds 210: four would cost 240, three cost 180 and leave 30.
    // The exact remainder also shows that the refused purchase took nothing.
    EXPECT_EQ(Balances().first, price / 2);
    EXPECT_EQ(Record()->cookie_count(), fish + 3 * each);
    EXPECT_EQ(InBag(fishItem), 0) << "fish are the map's count";

    ASSERT_EQ(Feed(2), 0);
    // The old server must be gone before the next one opens the same file. Assignment alone would
    // build the new one first.
    server.reset();
    server = Started();
    const auto got = Collect();
    ASSERT_EQ(got.result, 0) << "the mark is kept";
    // The mark alone is not enough after a restart: the number of fish behind it must be kept too,
    // or the reward would not be five times the listed count.
    EXPECT_EQ(ById(got.reply.items())[fragmentItem], 5 * ById(rewards.at("lottery"))[fragmentItem]) << "five fish's worth";
}

}  // namespace
}  // namespace Norvane
