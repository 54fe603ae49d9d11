// The local server's one set of rules for the player's balances and bag, played against the
// shipped sample data and the client's tables: a reward a reply shows is the reward paid, a price
// the client shows is the price charged (and a player short of it is refused with the "not
// enough" result, nothing taken), and a name is taken on the client's rule.
#include "localserver/DirectRequests.h"
#include "localserver/LocalGameServer.h"
#include "localserver/LocalServerState.h"
#include "localserver/PaidItems.h"

#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PActivityNewYearBuyFireworks.h"
#include "protocol/SprotoType/PBuyActivityNewYearGoods.h"
#include "protocol/SprotoType/PBuyCardLotteryItem.h"
#include "protocol/SprotoType/PBuyGoods.h"
#include "protocol/SprotoType/PChangeCpNickName.h"
#include "protocol/SprotoType/PChangeNickName.h"
#include "protocol/SprotoType/PDHBuyGameNum.h"
#include "protocol/SprotoType/PEnterCardLottery.h"
#include "protocol/SprotoType/PFinishSPDialogs.h"
#include "protocol/SprotoType/PGetActivityNewYearData.h"
#include "protocol/SprotoType/CafeData.h"
#include "protocol/SprotoType/PGetActivityTotalRechargeReward.h"
#include "protocol/SprotoType/PGetCafeData.h"
#include "protocol/SprotoType/PGetFirstPurchaseReward.h"
#include "protocol/SprotoType/PGetMailItems.h"
#include "protocol/SprotoType/PRecoverActionPoints.h"
#include "protocol/SprotoType/PRefreshCardLotteryTag.h"
#include "protocol/SprotoType/PRoomeGoodsInteractive.h"
#include "protocol/SprotoType/PTopUpOrder.h"
#include "protocol/SprotoType/PTopUpQuery.h"
#include "protocol/SprotoType/PUseItem1InN.h"
#include "protocol/SprotoType/PlayerData.h"
#include "protocol/SprotoType/ActivityNewYearData.h"
#include "testkit/TempDir.h"
#include "testkit/TestWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace Norvane {
namespace {

using namespace SprotoType;

const std::string kContent = NORVANE_CONTENT_DIR;

// A row of one of the client's tables, by id.
nlohmann::json TableRow(const std::string& table, int id) {
    const nlohmann::json doc = nlohmann::json::parse(testkit::ReadFile(kContent + "/Data/Table/" + table + ".json"));
    for (const auto& row : doc["TableData"])
        if (row.value("id", 0) == id) return row;
    return nlohmann::json();
}

int Constant(int id) { return TableRow("ConstDataTable", id).value("valueInt", -1); }

// What the player holds: the balances (items 1 and 2), the energy (item 3) and the bag by item.
std::map<int, long long> Holdings(LocalGameServer& server) {
    return server.WithState([](LocalServerState& s) {
        std::map<int, long long> held{{1, s.player->diamond()}, {2, s.player->gold()}, {3, s.player->cur_hp()}};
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

class PaidItemsTest : public ::testing::Test {
protected:
    testkit::TestWorld world;
    LocalGameServer server{LocalGameServer::Options{kContent + "/Server"}};
    void SetUp() override { ASSERT_TRUE(server.Start()) << server.failure(); }

    void SetBalances(long long diamonds, long long gold) {
        server.WithState([&](LocalServerState& s) {
            s.player->set_diamond(static_cast<int>(diamonds));
            s.player->set_gold(static_cast<int>(gold));
        });
    }
};

TEST_F(PaidItemsTest, EveryRewardAReplyShowsIsPaidIntoTheBalancesAndTheBag) {
    struct Case {
        const char* name;
        std::function<ItemList(LocalGameServer&)> claim;  // the items the reply shows
        std::map<int, long long> shown;                   // what the client's content promises
        std::map<int, long long> spent = {};              // what the claim itself uses up
    } cases[] = {
        {"mail attachment",
         [](LocalGameServer& s) {
             PGetMailItems::request r;
             r.set_mail_id(1);
             return AskDirectly<PGetMailItems>(s, r).reply.items();
         },
         {{1, 50}, {2, 500}}},
        {"dialogue award node (Reward row 102)",
         [](LocalGameServer& s) {
             PFinishSPDialogs::request r;
             r.set_id(1);
             r.set_rewards(std::make_shared<std::vector<std::int32_t>>(1, 3));
             return AskDirectly<PFinishSPDialogs>(s, r).reply.items();
         },
         {{1, 20}, {2, 500}}},
        {"room object",
         [](LocalGameServer& s) {
             PRoomeGoodsInteractive::request r;
             r.set_id(802);
             return AskDirectly<PRoomeGoodsInteractive>(s, r).reply.items();
         },
         {{2, 100}}},
        {"diamonds chosen in a choose-one box",
         [](LocalGameServer& s) {
             PUseItem1InN::request r;
             r.set_item_uid(13);
             r.set_count(1);
             r.set_slot(1);
             return AskDirectly<PUseItem1InN>(s, r).reply.items();
         },
         {{1, 50}},
         {{130101, 1}}},
        {"top-up tier 2 (Reward row 101)",
         [](LocalGameServer& s) {
             PGetActivityTotalRechargeReward::request r;
             r.set_id(2);
             return AskDirectly<PGetActivityTotalRechargeReward>(s, r).reply.items();
         },
         {{999201, 3}, {3, 20}}},
        {"first purchase of a diamond pack with its bonus (首次加赠60)",
         [](LocalGameServer& s) {
             PTopUpOrder::request order;
             order.set_id(101);
             order.set_pay_method(1);
             const auto ordered = AskDirectly<PTopUpOrder>(s, order);
             PTopUpQuery::request query;
             query.set_tran_id(nlohmann::json::parse(ordered.reply.data())["tran_id"].get<std::string>());
             query.set_trade_id("trade-1");
             query.set_ext_info("{\"sign\": \"ok\"}");
             return AskDirectly<PTopUpQuery>(s, query).reply.items();
         },
         {{1, 120}}},
        {"the first-purchase gift the purchase opened (event 5001's Reward rows)",
         [](LocalGameServer& s) { return AskDirectly<PGetFirstPurchaseReward>(s, {}).reply.items(); },
         {{1, 120}, {999201, 5}, {501, 2}, {160001, 1}, {160002, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = Holdings(server);
        const ItemList shown = c.claim(server);
        const auto after = Holdings(server);
        EXPECT_EQ(Counted(shown), c.shown);
        std::map<int, long long> gained, expected = Counted(shown);
        for (const auto& [item, count] : c.spent) expected[item] -= count;
        for (const auto& [item, count] : after) {
            const long long was = before.count(item) ? before.at(item) : 0;
            if (count != was) gained[item] = count - was;
        }
        for (const auto& [item, count] : before)
            if (!after.count(item) && count != 0) gained[item] = -count;
        EXPECT_EQ(gained, expected) << "what the reply shows is what the player got";
    }
    // A dialogue's award is the player's once: played again, it shows and pays nothing.
    PFinishSPDialogs::request again;
    again.set_id(1);
    again.set_rewards(std::make_shared<std::vector<std::int32_t>>(1, 3));
    const auto before = Holdings(server);
    EXPECT_TRUE(Counted(AskDirectly<PFinishSPDialogs>(server, again).reply.items()).empty());
    EXPECT_EQ(Holdings(server), before);
}

// An item held only once (a collection item whose row names a conversion) that the player holds
// already is paid as what it converts into, and the reply shows it so; a first one is kept.
TEST_F(PaidItemsTest, AnItemHeldOnlyOnceThatThePlayerHoldsComesAsItsConversion) {
    const nlohmann::json photo = TableRow("ItemTable", 140001);
    const std::string conversion = TableRow("RewardTable", photo.value("resultDecompose", 0)).value("itemList", "");
    ASSERT_EQ(conversion, "2&200") << "the old photo converts into 200 gold";
    auto pay = [&](int count) {
        auto items = std::make_shared<std::vector<std::shared_ptr<ItemData>>>();
        auto item = std::make_shared<ItemData>();
        item->set_item_id(140001);
        item->set_count(count);
        items->push_back(item);
        return server.WithState([&](LocalServerState& state) {
            LocalServerCall call(server, state, -1, 0);
            return PayItems(call, items);
        });
    };
    const struct {
        const char* name;
        bool held;                // the player holds one before
        int count;                // paid
        bool converted;           // the reply's mark
        long long photos, gold;   // what the player gains
    } cases[] = {
        {"held already", true, 1, true, 0, 200},
        {"the first one", false, 1, false, 1, 0},
        {"the first of two", false, 2, true, 1, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.WithState([&](LocalServerState& s) {
            std::erase_if(*s.items, [](const auto& e) { return e && e->item_id() == 140001; });
            if (!c.held) return;
            auto entry = std::make_shared<ItemData>();
            entry->set_item_uid(14);
            entry->set_item_id(140001);
            entry->set_count(1);
            s.items->push_back(entry);
        });
        const auto before = Holdings(server);
        const ItemList shown = pay(c.count);
        ASSERT_EQ(shown->size(), 1u);
        EXPECT_EQ(shown->at(0)->item_id(), 140001);
        EXPECT_EQ(shown->at(0)->count(), c.count);
        EXPECT_EQ(shown->at(0)->HasDecompose() && shown->at(0)->decompose() > 0, c.converted);
        auto after = Holdings(server);
        EXPECT_EQ(after[140001] - (before.count(140001) ? before.at(140001) : 0), c.photos);
        EXPECT_EQ(after[2] - before.at(2), c.gold);
    }
}

TEST_F(PaidItemsTest, APriceTheClientShowsIsChargedAndAPlayerShortOfItIsRefusedWithNothingTaken) {
    const auto goods = [](int id) { return TableRow("GoodsTable", id); };
    struct Case {
        const char* name;
        int balance;  // 1 diamonds, 2 gold
        int price;    // as the client's tables show it
        std::function<void(LocalGameServer&)> before;
        std::function<int(LocalGameServer&)> buy;  // the result
    } cases[] = {
        {"lottery digging chip (goods of constant 6011)", 1, goods(Constant(6011)).value("priceNow", -1), nullptr,
         [](LocalGameServer& s) {
             PBuyCardLotteryItem::request r;
             r.set_lottery_item_type(1);
             return AskDirectly<PBuyCardLotteryItem>(s, r).result;
         }},
        {"lottery tag refresh (constant 6009)", 1, Constant(6009),
         [](LocalGameServer& s) {
             PEnterCardLottery::request r;
             r.set_use_item(0);
             ASSERT_EQ(AskDirectly<PEnterCardLottery>(s, r).result, 0);
         },
         [](LocalGameServer& s) { return AskDirectly<PRefreshCardLotteryTag>(s, {}).result; }},
        {"a second rename (constant 1097)", 1, Constant(1097),
         [](LocalGameServer& s) { s.WithState([](LocalServerState& st) { st.player->set_change_name_count(1); }); },
         [](LocalGameServer& s) {
             PChangeNickName::request r;
             r.set_nick_name("星野");
             r.set_free(false);
             return AskDirectly<PChangeNickName>(s, r).result;
         }},
        {"store goods 2001 for gold", 2, goods(2001).value("priceNow", -1), nullptr,
         [](LocalGameServer& s) {
             PBuyGoods::request r;
             r.set_shop_type(2);
             r.set_idx(12);
             r.set_num(1);
             return AskDirectly<PBuyGoods>(s, r).result;
         }},
        {"card battle plays (constant 5005)", 1, Constant(5005), nullptr,
         [](LocalGameServer& s) {
             PDHBuyGameNum::request r;
             r.set_g_type(1);
             return AskDirectly<PDHBuyGameNum>(s, r).result;
         }},
        {"spring fireworks (apPurchaseCost of event 17001)", 1,
         nlohmann::json::parse(TableRow("ActivityTable", 17001).value("effectValue", "{}")).value("apPurchaseCost", -1), nullptr,
         [](LocalGameServer& s) { return AskDirectly<PActivityNewYearBuyFireworks>(s, {}).result; }},
        {"deep diving refill (constant 1017)", 2, Constant(1017), nullptr,
         [](LocalGameServer& s) {
             PRecoverActionPoints::request r;
             r.set_clean_type(1);
             return AskDirectly<PRecoverActionPoints>(s, r).result;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_GT(c.price, 0);
        ASSERT_TRUE(server.Start());
        if (c.before) c.before(server);
        // One short of the price: refused, nothing taken, nothing given.
        SetBalances(c.balance == 1 ? c.price - 1 : 100000, c.balance == 2 ? c.price - 1 : 100000);
        const auto short_ = Holdings(server);
        EXPECT_EQ(c.buy(server), kNotEnough);
        EXPECT_EQ(Holdings(server), short_);
        // Enough: exactly the price.
        SetBalances(c.balance == 1 ? c.price + 7 : 100000, c.balance == 2 ? c.price + 7 : 100000);
        EXPECT_EQ(c.buy(server), 0);
        EXPECT_EQ(Holdings(server)[c.balance], 7);
        server.Stop();  // the next case starts from the sample player
    }
}

TEST_F(PaidItemsTest, TheCoffeeHousesMembershipCardMakesThePlayerAMemberOnceItIsPaid) {
    // A player without the card (the sample player holds it).
    testkit::TempDir data("norvane-server-data");
    std::filesystem::copy(kContent + "/Server", data.path(), std::filesystem::copy_options::recursive);
    testkit::WriteFile(data.path() / "Rooms" / "cafe.json", R"({"cafe_state": 0, "coffee_state": 1, "available_times": 2})");
    LocalGameServer newcomer(LocalGameServer::Options{data.path().string(), {}, kContent + "/Data/Table"});
    ASSERT_TRUE(newcomer.Start()) << newcomer.failure();
    const auto member = [&newcomer] { return AskDirectly<PGetCafeData>(newcomer, {}).reply.data()->cafe_state(); };
    ASSERT_EQ(member(), 0);
    PTopUpOrder::request order;
    order.set_id(5001);
    order.set_pay_method(1);
    const auto ordered = AskDirectly<PTopUpOrder>(newcomer, order);
    ASSERT_EQ(ordered.result, 0);
    EXPECT_EQ(member(), 0) << "ordered, not paid";
    PTopUpQuery::request query;
    query.set_tran_id(nlohmann::json::parse(ordered.reply.data())["tran_id"].get<std::string>());
    query.set_trade_id("trade-2");
    query.set_ext_info("{\"sign\": \"ok\"}");
    const auto paid = AskDirectly<PTopUpQuery>(newcomer, query);
    EXPECT_EQ(Counted(paid.reply.items()), (std::map<int, long long>{{1, 60}})) << "what its Recharge row shows";
    EXPECT_EQ(member(), 1);
}

TEST_F(PaidItemsTest, EventGoodsCostTheirPriceInTheEventsCoinsTimesTheCount) {
    const nlohmann::json row = TableRow("ActivityGoodsTable", 170001);
    const auto coins = [this] { return AskDirectly<PGetActivityNewYearData>(server, {}).reply.data()->coin_count(); };
    const int held = coins();
    PBuyActivityNewYearGoods::request buy;
    buy.set_goods_id(170001);
    buy.set_num(2);
    const auto before = Holdings(server);
    const auto bought = AskDirectly<PBuyActivityNewYearGoods>(server, buy);
    ASSERT_EQ(bought.result, 0);
    EXPECT_EQ(coins(), held - 2 * row.value("price", 0));
    EXPECT_EQ(Counted(bought.reply.items()), (std::map<int, long long>{{row.value("showId", 0), 2 * row.value("amountTag", 0)}}));
    EXPECT_EQ(Holdings(server)[1], before.at(1) + 2 * row.value("amountTag", 0));
}

TEST_F(PaidItemsTest, NamesFollowTheClientsRuleWithTheLimitOfTheConstantsTable) {
    const int limit = Constant(7004);
    ASSERT_GE(limit, 4);
    std::string longest, tooLong;
    for (int i = 0; i < limit; ++i) longest += "星";
    tooLong = longest + "x";
    struct Case {
        const char* name;
        std::string text;
        int result;
    } cases[] = {
        {"a name", "小雨", 0},
        {"as long as the limit", longest, 0},
        {"one character more", tooLong, 153},
        {"120 characters", std::string(120, 'a'), 153},
        {"empty", "", 152},
        {"spaces only", "  　", 152},
        {"a control character", "小\x01雨", 154},
        {"not UTF-8", "\xff\xfe", 154},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PChangeNickName::request own;
        own.set_nick_name(c.text);
        own.set_free(true);
        EXPECT_EQ(AskDirectly<PChangeNickName>(server, own).result, c.result);
        PChangeCpNickName::request couple;
        couple.set_chr(1);
        couple.set_nick_name(c.text);
        EXPECT_EQ(AskDirectly<PChangeCpNickName>(server, couple).result, c.result);
        const bool taken = server.WithState([&](LocalServerState& s) {
            return s.player->nick_name() == c.text && (*s.player->characters())[0]->cp_nickname() == c.text;
        });
        EXPECT_EQ(taken, c.result == 0);
    }
}

}  // namespace
}  // namespace Norvane
