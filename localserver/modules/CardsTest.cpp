// A card's star and its achievement rewards on the local server, against the shipped sample data
// and the client's tables: a star is sold at the top level only, for the gold and items of its
// CardSection row, with nothing taken from a player short of either; a reached achievement pays
// its Reward row once.
#include "localserver/modules/CardsRules.h"

#include "localserver/LocalGameServer.h"
#include "localserver/LocalServerState.h"
#include "localserver/PaidItems.h"
#include "localserver/StoryCards.h"
#include "protocol/SprotoType/ArticleData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "tables/RewardModel.h"
#include "testkit/TempDir.h"
#include "testkit/TestWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <string>

namespace Norvane {
namespace {

using namespace SprotoType;

const std::string kCardsContent = NORVANE_CONTENT_DIR;

nlohmann::json CardsTableRow(const std::string& table, int id) {
    const nlohmann::json doc = nlohmann::json::parse(testkit::ReadFile(kCardsContent + "/Data/Table/" + table + ".json"));
    for (const auto& row : doc["TableData"])
        if (row.value("id", 0) == id) return row;
    return nlohmann::json();
}

class CardsRulesTest : public ::testing::Test {
protected:
    testkit::TestWorld world;
    LocalGameServer server{LocalGameServer::Options{kCardsContent + "/Server"}};
    void SetUp() override { ASSERT_TRUE(server.Start()) << server.failure(); }

    // The gold and the bag's count of an item.
    std::pair<long long, long long> GoldAnd(int item) {
        return server.WithState([item](LocalServerState& s) {
            long long count = 0;
            for (const auto& e : *s.items)
                if (e && e->item_id() == item) count += e->count();
            return std::make_pair(static_cast<long long>(s.player->gold()), count);
        });
    }
    // Gives the player so much gold and so many of the item (on its one bag entry).
    void Hold(long long gold, int item, int count) {
        server.WithState([&](LocalServerState& s) {
            s.player->set_gold(static_cast<int>(gold));
            for (const auto& e : *s.items)
                if (e && e->item_id() == item) e->set_count(count);
        });
    }
    std::shared_ptr<ArticleData> Card(int id) {
        return server.WithState([id](LocalServerState& s) { return std::make_shared<ArticleData>(*s.Get<StoryCards>().Find(id)); });
    }
    // The star upgrade of the card, by the rule: its result and its reply.
    int Upgrade(int card) {
        return server.WithState([&](LocalServerState& s) {
            LocalServerCall call(server, s, -1, PCardUpgrade::Tag);
            PCardUpgrade::request req;
            req.set_id(card);
            const auto rsp = CardsRules::UpgradeStar(req, call);
            return call.result() != 0 ? call.result() : rsp.result();
        });
    }
};

TEST_F(CardsRulesTest, AStarIsSoldAtTheTopLevelForItsSectionsGoldAndItemsAndOnlyThen) {
    // Card 3204 is at the top level of its rarity, 3104 below it; the first star of rarity 1 is
    // CardSection row 101.
    const nlohmann::json step = CardsTableRow("CardSectionTable", 101);
    ASSERT_EQ(CardsTableRow("ArticleAttrTable", 3204).value("rare", 0), step.value("rarity", -1));
    const int gold = step.value("needMoney", 0);
    const auto items = RewardModel::ParseItemList(step.value("needItem", std::string()));
    ASSERT_EQ(items.size(), 1u);
    const int item = items[0].item_id, needed = items[0].count;
    ASSERT_GT(gold, 0);

    struct Case {
        const char* name;
        int card;
        long long gold;  // held before
        int items;       // of the step's item, held before
        int result;      // 0: the star bought
    } cases[] = {
        {"below the top level", 3104, gold + 10, needed + 1, CardsRules::kNoSuchCard},
        {"a gold piece short", 3204, gold - 1, needed + 1, NotEnoughOf(BalanceKind::Gold)},
        {"an item short", 3204, gold + 10, needed - 1, kNotEnough},
        {"enough of both", 3204, gold + 10, needed + 1, 0},
        {"the rarity's last star held already", 3204, gold + 10, needed + 1, CardsRules::kNoSuchCard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hold(c.gold, item, c.items);
        const int starsBefore = Card(c.card)->star_1();
        EXPECT_EQ(Upgrade(c.card), c.result);
        if (c.result != 0) {
            EXPECT_EQ(GoldAnd(item), std::make_pair(c.gold, static_cast<long long>(c.items))) << "nothing taken";
            EXPECT_EQ(Card(c.card)->star_1(), starsBefore);
            continue;
        }
        EXPECT_EQ(GoldAnd(item), std::make_pair(c.gold - gold, static_cast<long long>(c.items - needed)));
        EXPECT_EQ(Card(c.card)->star_1(), 1);
    }
}

TEST_F(CardsRulesTest, AReachedAchievementPaysItsRewardRowOnce) {
    // Card 3204's achievement 1 (its dialogues read) pays the Reward row its ArticleAttr row names.
    const auto pair = RewardModel::ParseItemList(CardsTableRow("ArticleAttrTable", 3204).value("achieveReward", std::string()));
    ASSERT_FALSE(pair.empty());
    ASSERT_EQ(pair[0].item_id, 1);
    std::map<int, long long> shown;
    for (const ItemStack& s : RewardModel::ParseItemList(CardsTableRow("RewardTable", pair[0].count).value("itemList", std::string())))
        shown[s.item_id] += s.count;
    ASSERT_FALSE(shown.empty());
    const auto balances = [this] {
        return server.WithState([](LocalServerState& s) { return std::make_pair(s.player->diamond(), s.player->gold()); });
    };
    const auto claim = [this] {
        return server.WithState([&](LocalServerState& s) {
            LocalServerCall call(server, s, -1, PGetCardReward::Tag);
            PGetCardReward::request req;
            req.set_id(3204);
            req.set_reward_type(1);
            return CardsRules::ClaimReward(req, call);
        });
    };

    const auto notReached = balances();
    const auto early = claim();
    EXPECT_TRUE(early.data()->empty()) << "not reached: nothing paid";
    EXPECT_EQ(balances(), notReached);

    server.WithState([](LocalServerState& s) { s.Get<StoryCards>().Find(3204)->set_all_dlg(1); });
    const auto before = balances();
    const auto paid = claim();
    std::map<int, long long> got;
    for (const auto& item : *paid.data()) got[item->item_id()] += item->count();
    EXPECT_EQ(got, shown);
    EXPECT_EQ(balances(), std::make_pair(before.first + static_cast<int>(shown[1]), before.second + static_cast<int>(shown[2])));
    EXPECT_EQ(Card(3204)->all_dlg(), 2);

    const auto again = claim();
    EXPECT_TRUE(again.data()->empty()) << "claimed once";
    EXPECT_EQ(balances(), std::make_pair(before.first + static_cast<int>(shown[1]), before.second + static_cast<int>(shown[2])));
}

}  // namespace
}  // namespace Norvane
