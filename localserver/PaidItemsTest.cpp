// The local server's one set of rules for the player's balances and bag, played against the
// shipped sample data and the client's tables: a reward a reply shows is the reward paid, and it
// is the one the client's row shows; a price the client shows is the price charged (and a player
// short of it is refused with the result that names what is short, nothing taken); and a name is
// taken on the client's rule. Each case names the row of the client's tables it reads.
#include "localserver/DirectRequests.h"
#include "localserver/LocalGameServer.h"
#include "localserver/LocalServerState.h"
#include "localserver/PaidItems.h"
#include "localserver/PurchaseTestSupport.h"
#include "localserver/StoryCards.h"

#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PActivationCard.h"
#include "protocol/SprotoType/PActivationChapter.h"
#include "protocol/SprotoType/PActivityFreeOrder.h"
#include "protocol/SprotoType/PFinishActivity.h"
#include "protocol/SprotoType/PActivityNewYearBuyFireworks.h"
#include "protocol/SprotoType/PBuyActivityNewYearGoods.h"
#include "protocol/SprotoType/PBuyActivityTempleGoods.h"
#include "protocol/SprotoType/PBuyCardLotteryItem.h"
#include "protocol/SprotoType/PBuyGoods.h"
#include "protocol/SprotoType/PChangeCpNickName.h"
#include "protocol/SprotoType/PChangeNickName.h"
#include "protocol/SprotoType/PComposeItem.h"
#include "protocol/SprotoType/PDecomposeItem.h"
#include "protocol/SprotoType/PDHGoldGame.h"
#include "protocol/SprotoType/PDHBuyGameNum.h"
#include "protocol/SprotoType/PEnterCardLottery.h"
#include "protocol/SprotoType/PFinishSPDialogs.h"
#include "protocol/SprotoType/PGetActivityNewYearData.h"
#include "protocol/SprotoType/PGetActivityNewYearTaskReward.h"
#include "protocol/SprotoType/CafeData.h"
#include "protocol/SprotoType/PGetActivityTotalRechargeReward.h"
#include "protocol/SprotoType/PGetCafeData.h"
#include "protocol/SprotoType/PGetCoffeeReward.h"
#include "protocol/SprotoType/PGetFirstPurchaseReward.h"
#include "protocol/SprotoType/PGetLevelUpReward.h"
#include "protocol/SprotoType/PGetArticles.h"
#include "protocol/SprotoType/PGetMailItems.h"
#include "protocol/SprotoType/PGetMessageSkins.h"
#include "protocol/SprotoType/PGetSevenDaysTaskReward.h"
#include "protocol/SprotoType/PGetTaskCardDatas.h"
#include "protocol/SprotoType/PGetSignInDailyReward.h"
#include "protocol/SprotoType/PGetTaskRewards.h"
#include "protocol/SprotoType/PListenWhisper.h"
#include "protocol/SprotoType/PLottery.h"
#include "protocol/SprotoType/POneMoreCoffee.h"
#include "protocol/SprotoType/PRecoverActionPoints.h"
#include "protocol/SprotoType/PReadArticle.h"
#include "protocol/SprotoType/PRecoverHp.h"
#include "protocol/SprotoType/PRefreshCardLotteryTag.h"
#include "protocol/SprotoType/PRoomeGoodsInteractive.h"
#include "protocol/SprotoType/PTopUpOrder.h"
#include "protocol/SprotoType/PTopUpQuery.h"
#include "protocol/SprotoType/PUseItem.h"
#include "protocol/SprotoType/PUseItem1InN.h"
#include "protocol/SprotoType/ArticleData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "protocol/SprotoType/TaskCardData.h"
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

// The root of the content under test: its Server folder holds the sample data a server starts
// from, its Data/Table folder the client's tables that the expected values are read from.
const std::string kContent = NORVANE_CONTENT_DIR;

// A row of one of the client's tables, by id.
nlohmann::json TableRow(const std::string& table, int id) {
    // The file is read and parsed anew for every call, so a row is a copy of its own and a test
    // may keep or change it without touching another's.
    const nlohmann::json doc = nlohmann::json::parse(testkit::ReadFile(kContent + "/Data/Table/" + table + ".json"));
    for (const auto& row : doc["TableData"])
        if (row.value("id", 0) == id) return row;
    // An id the table lacks gives a null value. Asking that for a column with value() throws,
    // since it is no object, so a wrong id ends the test with an error rather than with a default;
    // a caller that expects missing rows checks is_object() first.
    return nlohmann::json();
}

// The -1 stands for a row without valueInt. It is no possible price, so the checks that a price is
// above 0 stop on it before anything is bought.
int Constant(int id) { return TableRow("ConstDataTable", id).value("valueInt", -1); }

// Items as the tables write them ("1&50;2&1000"), by item.
std::map<int, long long> ItemPairs(const std::string& text) {
    // For "1&50;2&1000" the first pass cuts at position 4 and adds 50 to item 1, the second runs
    // to the end at 11 and adds 1000 to item 2. An item named twice is summed, a piece without '&'
    // is skipped, and an empty text gives an empty map.
    std::map<int, long long> items;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find(';', at), text.size());
        const std::string pair = text.substr(at, end - at);
        if (const std::size_t amp = pair.find('&'); amp != std::string::npos)
            items[std::stoi(pair.substr(0, amp))] += std::stoll(pair.substr(amp + 1));
        at = end + 1;
    }
    return items;
}

// What a Reward row shows, by item.
std::map<int, long long> RewardRow(int id) { return ItemPairs(TableRow("RewardTable", id).value("itemList", std::string())); }

// The Reward row a column of a table's row names.
std::map<int, long long> RewardOf(const std::string& table, int id, const char* column) {
    // The column has to hold the Reward row's id as a number. Text that lists items directly, as
    // Mission's reward1 does, goes through ItemPairs instead.
    return RewardRow(TableRow(table, id).value(column, 0));
}

// The chat skin a chat-skin item gives (its Item row of type 7 whose effect_1 names a
// MessageSkin row); 0 for any other item.
int SkinOfItem(int itemId) {
    // Both tables must agree: the item's row has type 7 and its effect_1 names an existing skin
    // row. The check for an object comes first because an id without a row gives a null value, on
    // which value() would throw.
    const nlohmann::json row = TableRow("ItemTable", itemId);
    if (!row.is_object() || row.value("type", 0) != 7) return 0;
    const int skin = row.value("effect_1", 0);
    return TableRow("MessageSkinTable", skin).is_object() ? skin : 0;
}

// What the player holds: the balances (items 1, 2 and 4), the energy (item 3), the bag by item,
// and each chat skin owned as one of its negated id.
std::map<int, long long> Holdings(LocalGameServer& server) {
    // Two snapshots taken around a request are what the tests compare. Several entries of one item
    // are summed, so moving a count from one entry to another does not show, while an entry with
    // count 0 still puts its key into the map.
    auto held = server.WithState([](LocalServerState& s) {
        std::map<int, long long> held{{1, s.player->diamond()}, {2, s.player->gold()}, {3, s.player->cur_hp()},
                                      {kDustItem, s.player->dust()}};
        for (const auto& item : *s.items)
            if (item) held[item->item_id()] += item->count();
        return held;
    });
    // The skins are asked for by a request, after WithState has returned. The negated ids keep
    // them apart from the item ids in the same map.
    for (const auto& skin : *AskDirectly<PGetMessageSkins>(server, {}).reply.data())
        if (skin) held[-skin->id()] += 1;
    return held;
}

// Sums by item, so the order of a reply and the way it splits an item over several records do not
// matter. A reply without a list counts as empty.
std::map<int, long long> Counted(const ItemList& items) {
    std::map<int, long long> counts;
    if (items)
        for (const auto& item : *items)
            if (item) counts[item->item_id()] += item->count();
    return counts;
}

// What a reply that shows these items pays: each item as shown, but one marked decomposed (a
// collection item the player held already) as the Reward row its Item row converts it into, and a
// chat-skin item as its skin, unless the player held it before (`before`, as Holdings counts).
std::map<int, long long> Received(const ItemList& items, const std::map<int, long long>& before) {
    // Turns what a reply shows into the change Holdings should see. A photo 140001 marked as
    // converted becomes 200 gold, an unmarked one stays a photo. A marked record is read as
    // converted in its whole count, so it suits items the player held before the claim.
    std::map<int, long long> counts;
    if (items)
        for (const auto& item : *items) {
            if (!item) continue;
            if (const int skin = SkinOfItem(item->item_id()); skin && item->decompose() != 1) {
                // A skin counts once: not when it was owned before, and not a second time when the
                // same reply names it again.
                if (!before.count(-skin) && !counts.count(-skin)) counts[-skin] = 1;
                continue;
            }
            if (item->decompose() != 1) {
                counts[item->item_id()] += item->count();
                continue;
            }
            for (const auto& [id, n] : RewardRow(TableRow("ItemTable", item->item_id()).value("resultDecompose", 0)))
                counts[id] += n * item->count();
        }
    return counts;
}

// Marks the goal board's tasks done (records in state 1, added where missing), in the list the
// server answers the board's fetch with, which is its own.
void MarkGoalsDone(LocalGameServer& server, std::vector<int> ids) {
    // The fetch answers with the server's own list, so the records changed or added here are the
    // ones it looks at when the level-up reward is claimed. The fetch has to come first, as it is
    // what hands over that list.
    PGetTaskCardDatas::request none;
    auto tasks = AskDirectly<PGetTaskCardDatas>(server, none).reply.data();
    server.WithState([&](LocalServerState&) {
        for (int id : ids) {
            std::shared_ptr<TaskCardData> task;
            for (const auto& t : *tasks)
                if (t && t->id() == id) task = t;
            if (!task) {
                task = std::make_shared<TaskCardData>();
                task->set_id(id);
                tasks->push_back(task);
            }
            task->set_state(1);
        }
    });
}

// Gives each test its own server, started on the shipped sample data. `world` is declared before
// `server`, so it is set up first and outlives the server. A start that fails is fatal in SetUp,
// and the test body is then not run. Tests that need a fresh player for every case stop the server
// at the end of a pass and start it again at the top of the next.
class PaidItemsTest : public ::testing::Test {
protected:
    testkit::TestWorld world;
    LocalGameServer server{LocalGameServer::Options{kContent + "/Server"}};
    void SetUp() override { ASSERT_TRUE(server.Start()) << server.failure(); }

    // Writes the profile directly, without a charge or a push. The values have to fit an int, and
    // dust and energy keep what they had.
    void SetBalances(long long diamonds, long long gold) {
        server.WithState([&](LocalServerState& s) {
            s.player->set_diamond(static_cast<int>(diamonds));
            s.player->set_gold(static_cast<int>(gold));
        });
    }
};

// Checks a chain of two links for each way of getting a reward: the reply shows what the client's
// tables promise, and the player's holdings change by what the reply shows. The cases share one
// server and run in order. Several lean on an earlier one, such as the first-purchase gift, which
// the diamond pack opens, and the top-up tier, which needs the three purchases before it, so they
// cannot be reordered freely.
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
             // The list holds one element of value 3, not the elements 1 and 3: the vector is
             // built from a count and a value.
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
             // Opening the box uses it up, so this case lists one 130101 as spent beside the 50
             // diamonds it pays.
             PUseItem1InN::request r;
             r.set_item_uid(13);
             r.set_count(1);
             r.set_slot(1);
             return AskDirectly<PUseItem1InN>(s, r).reply.items();
         },
         {{1, 50}},
         {{130101, 1}}},
        {"first purchase of a diamond pack with its bonus (首次加赠60)",
         [](LocalGameServer& s) { return PaidAs(s, Order(s, 101), "trade-1").reply.items(); },
         {{1, 120}}},
        {"the first-purchase gift the purchase opened (event 5001's Reward rows)",
         [](LocalGameServer& s) { return AskDirectly<PGetFirstPurchaseReward>(s, {}).reply.items(); },
         {{1, 120}, {999201, 5}, {501, 2}, {160001, 1}, {160002, 1}}},
        {"two packs of 680 diamonds (showReward of Recharge row 103, its bonus used)",
         [](LocalGameServer& s) {
             // Two separate orders with their own trade names, whose replies are joined into one
             // list. Counted then sums them: 2 * 680 = 1360, with no bonus on either.
             auto items = NewItemList();
             for (const char* trade : {"trade-2", "trade-3"}) {
                 const auto paid = PaidAs(s, Order(s, 103), trade).reply.items();
                 if (paid) items->insert(items->end(), paid->begin(), paid->end());
             }
             return items;
         },
         {{1, 1360}}},
        {"top-up tier 1, which the three purchases' prices reach (the Reward row of its rewardId)",
         [](LocalGameServer& s) {
             // The price of the pack 101 and of the two packs 103 bought above have to add up to
             // this tier, so this case depends on both.
             PGetActivityTotalRechargeReward::request r;
             r.set_id(1);
             return AskDirectly<PGetActivityTotalRechargeReward>(s, r).reply.items();
         },
         RewardOf("ActivityTotalRechargeTable", 1, "rewardId")},
        {"today's sign-in (the reward of SignIn row 3005, the calendar's cell)",
         [](LocalGameServer& s) {
             PGetSignInDailyReward::request r;
             r.set_id(3005);
             r.set_patch_signin(0);
             // The extra items are checked inside the claim, because the loop below sees just the
             // list that is returned.
             const auto answer = AskDirectly<PGetSignInDailyReward>(s, r);
             EXPECT_TRUE(Counted(answer.reply.ext_items()).empty()) << "nothing the calendar does not show";
             return answer.reply.items();
         },
         RewardOf("SignInTable", 3005, "reward")},
        {"a seven-days task (the reward of SevenDaysTask row 102)",
         [](LocalGameServer& s) {
             PGetSevenDaysTaskReward::request r;
             r.set_id(102);
             return AskDirectly<PGetSevenDaysTaskReward>(s, r).reply.items();
         },
         RewardOf("SevenDaysTaskTable", 102, "reward")},
        {"a card battle task (the reward of CardsQuest row 1, 钻石×50，金币×1000)",
         [](LocalGameServer& s) {
             PGetTaskRewards::request r;
             r.set_task_id(1);
             return AskDirectly<PGetTaskRewards>(s, r).reply.items();
         },
         RewardOf("CardsQuestTable", 1, "reward")},
        {"a won Cognize stage (reward1 of Mission row 201)",
         [](LocalGameServer& s) {
             PDHGoldGame::request r;
             r.set_mission_id(201);
             r.set_card_num(3);
             return AskDirectly<PDHGoldGame>(s, r).reply.items();
         },
         ItemPairs(TableRow("MissionTable", 201).value("reward1", std::string()))},
        {"the goal board at level 3 (the reward of TaskLevel row 3, 经验书×3 + 体力×20)",
         [](LocalGameServer& s) {
             // The level and the tasks are prepared inside the claim, after the first snapshot.
             // That does no harm, since Holdings looks at neither.
             s.WithState([](LocalServerState& st) { st.player->set_level(3); });
             MarkGoalsDone(s, {105, 106});
             return AskDirectly<PGetLevelUpReward>(s, {}).reply.data();
         },
         RewardOf("TaskLevelTable", 3, "reward")},
        {"two of store goods 1101 badged 5 (amountTag of its Goods row, for priceNow each)",
         [](LocalGameServer& s) {
             // For two of the goods, the amount shown and the diamonds spent both double. Reading
             // amountTag and priceNow from the row keeps the case right when the table's numbers
             // change.
             PBuyGoods::request r;
             r.set_shop_type(1);
             r.set_idx(1);
             r.set_num(2);
             return AskDirectly<PBuyGoods>(s, r).reply.data();
         },
         {{TableRow("GoodsTable", 1101).value("descTypeid", 0), 2 * TableRow("GoodsTable", 1101).value("amountTag", 0)}},
         {{1, 2 * TableRow("GoodsTable", 1101).value("priceNow", 0)}}},
        {"two of temple goods 110004 (showId times amountTag of its ActivityGoods row)",
         [](LocalGameServer& s) {
             // No cost is listed for this case, so the comparison also demands that no balance and
             // no bag entry goes down.
             PBuyActivityTempleGoods::request r;
             r.set_goods_id(110004);
             r.set_num(2);
             return AskDirectly<PBuyActivityTempleGoods>(s, r).reply.items();
         },
         {{TableRow("ActivityGoodsTable", 110004).value("showId", 0), 2 * TableRow("ActivityGoodsTable", 110004).value("amountTag", 0)}}},
        {"a spring festival task (the reward of ActivityNewyearTask row 102)",
         [](LocalGameServer& s) {
             PGetActivityNewYearTaskReward::request r;
             r.set_id(102);
             return AskDirectly<PGetActivityNewYearTaskReward>(s, r).reply.items();
         },
         RewardOf("ActivityNewyearTaskTable", 102, "reward"),
         {{2, 100}}},  // the gold its record asks to hand in
        {"the survey (the Reward row the first id of its Activity row's effectValue names, which its screen shows)",
         [](LocalGameServer& s) {
             // The expected row comes from atoi on effectValue, which reads the leading number and
             // stops at the first character that is no digit, so just the first id of the text is
             // used.
             PFinishActivity::request r;
             r.set_id(1);
             r.set_data("1,2;4,5");
             return AskDirectly<PFinishActivity>(s, r).reply.items();
         },
         RewardRow(std::atoi(TableRow("ActivityTable", 1).value("effectValue", std::string()).c_str()))},
        {"the spring festival's free pack (showReward of Recharge row 17101)",
         [](LocalGameServer& s) {
             PActivityFreeOrder::request r;
             r.set_id(17101);
             return AskDirectly<PActivityFreeOrder>(s, r).reply.items();
         },
         RewardOf("RechargeTable", 17101, "showReward")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew for each case, so what the earlier cases paid is already in it and the
        // difference belongs to this claim alone.
        const auto before = Holdings(server);
        const ItemList shown = c.claim(server);
        const auto after = Holdings(server);
        // First link: the reply against the client's tables. The comparison further down is the
        // second link, the reply against what the player really got.
        EXPECT_EQ(Counted(shown), c.shown);
        std::map<int, long long> gained, expected = Received(shown, before);
        // The cost is taken off what the reply shows: the spring festival task hands in 100 gold,
        // so item 2 is expected at its reward less 100. A case must not bring an item to exactly
        // 0, because `gained` leaves unchanged items out while `expected` would keep the key.
        for (const auto& [item, count] : c.spent) expected[item] -= count;
        for (const auto& [item, count] : after) {
            const long long was = before.count(item) ? before.at(item) : 0;
            if (count != was) gained[item] = count - was;
        }
        // An entry that is used up leaves the bag and is missing from `after`, so the loop above
        // does not meet it. This one adds it as a loss of all that was held.
        for (const auto& [item, count] : before)
            if (!after.count(item) && count != 0) gained[item] = -count;
        EXPECT_EQ(gained, expected) << "what the reply shows is what the player got";
    }
    // A dialogue's award is the player's once: played again, it shows and pays nothing.
    PFinishSPDialogs::request again;
    // The same request as the dialogue case above. It must now show an empty list and leave the
    // holdings equal to the snapshot, so the check covers both the reply and the payment.
    again.set_id(1);
    again.set_rewards(std::make_shared<std::vector<std::int32_t>>(1, 3));
    const auto before = Holdings(server);
    EXPECT_TRUE(Counted(AskDirectly<PFinishSPDialogs>(server, again).reply.items()).empty());
    EXPECT_EQ(Holdings(server), before);
}

// An item held only once (a collection item whose row names a conversion) that the player holds
// already is paid as what it converts into, and the reply shows it so; a first one is kept.
TEST_F(PaidItemsTest, AnItemHeldOnlyOnceThatThePlayerHoldsComesAsItsConversion) {
    // The conversion is read from the tables and pinned to 200 gold first. If the content changes,
    // the test stops here and not at the gold figures of the cases below.
    const nlohmann::json photo = TableRow("ItemTable", 140001);
    const std::string conversion = TableRow("RewardTable", photo.value("resultDecompose", 0)).value("itemList", "");
    ASSERT_EQ(conversion, "2&200") << "the old photo converts into 200 gold";
    // Calls PayItems directly within the server's state, with no request around it, so the result
    // depends on the payment rule alone and not on a handler.
    auto pay = [&](int count) {
        return server.WithState([&](LocalServerState& state) {
            LocalServerCall call(server, state, -1, 0);
            return PayItems(call, ItemsOf(140001, count));
        });
    };
    // In the last case two are paid to a player with none: one photo is kept, the other becomes
    // 200 gold, and the reply still shows a single record with count 2 and the mark.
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
        // Resets the bag for each case: every photo is removed, then one with a known uid is put
        // back if the case wants it held. This makes the cases independent of their order,
        // although they share one server.
        server.WithState([&](LocalServerState& s) {
            std::erase_if(*s.items, [](const auto& e) { return e && e->item_id() == 140001; });
            if (!c.held) return;
            auto entry = NewItem(140001, 1);
            entry->set_item_uid(14);
            s.items->push_back(entry);
        });
        const auto before = Holdings(server);
        const ItemList shown = pay(c.count);
        // One record for each item listed, whatever the count, and the conversion's gold does not
        // appear as a record of its own.
        ASSERT_EQ(shown->size(), 1u);
        EXPECT_EQ(shown->at(0)->item_id(), 140001);
        EXPECT_EQ(shown->at(0)->count(), c.count);
        // Asks whether the field is present before reading it, so that a reply that leaves the
        // mark out and one that carries 0 both pass as not converted.
        EXPECT_EQ(shown->at(0)->HasDecompose() && shown->at(0)->decompose() > 0, c.converted);
        // Not const, because operator[] is used on it: an item that is absent then reads as 0.
        auto after = Holdings(server);
        EXPECT_EQ(after[140001] - (before.count(140001) ? before.at(140001) : 0), c.photos);
        EXPECT_EQ(after[2] - before.at(2), c.gold);
    }
}

// Runs the same purchase twice for each price: once with one unit too little, which must be
// refused and change nothing, then with 7 to spare, which must leave those 7. Together the two
// passes pin the price from both sides, since a lower charge fails the first and any other charge
// fails the second.
TEST_F(PaidItemsTest, APriceTheClientShowsIsChargedAndAPlayerShortOfItIsRefusedWithNothingTaken) {
    const auto goods = [](int id) { return TableRow("GoodsTable", id); };
    // `balance` uses the numbers of BalanceKind, which lets the loop cast it to look up the
    // expected refusal. `before` may be empty; it prepares the player where the sample data does
    // not fit the purchase.
    struct Case {
        const char* name;
        int balance;  // 1 diamonds, 2 gold
        int price;    // as the client's tables show it
        std::function<void(LocalGameServer&)> before;
        std::function<int(LocalGameServer&)> buy;  // the result
        int paidBack = 0;  // of the balance, by what is bought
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
             // A fatal check leaves just the lambda it stands in, not the test, so after a failure
             // here the case goes on and its later checks may fail as well.
             ASSERT_EQ(AskDirectly<PEnterCardLottery>(s, r).result, 0);
         },
         [](LocalGameServer& s) { return AskDirectly<PRefreshCardLotteryTag>(s, {}).result; }},
        {"a second rename (constant 1097)", 1, Constant(1097),
         [](LocalGameServer& s) { s.WithState([](LocalServerState& st) { st.player->set_change_name_count(1); }); },
         [](LocalGameServer& s) {
             // Not marked as free, and one change is already counted by the preparation, so this
             // rename has to be paid for.
             PChangeNickName::request r;
             r.set_nick_name("星野");
             r.set_free(false);
             return AskDirectly<PChangeNickName>(s, r).result;
         }},
        {"store goods 1305 for gold", 2, goods(1305).value("priceNow", -1), nullptr,
         [](LocalGameServer& s) {
             PBuyGoods::request r;
             r.set_shop_type(3);
             r.set_idx(26);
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
        {"one more coffee (constant 8110, 花费20钻石再来一杯)", 1, Constant(8110),
         [](LocalGameServer& s) {
             // The order matters: the free cup is claimed first, then the buff it may have left is
             // cleared, so that the paid cup is the next step.
             ASSERT_EQ(AskDirectly<PGetCoffeeReward>(s, {}).result, 0) << "the free cup first";
             s.WithState([](LocalServerState& st) { st.player->set_had_scan_buff(0); });
         },
         [](LocalGameServer& s) { return AskDirectly<POneMoreCoffee>(s, {}).result; }},
        {"the day's first make-up sign-in (comsume of SignInComsume times 1, 是否花费10钻石补签？)", 1,
         TableRow("SignInComsumeTable", 1).value("comsume", -1), nullptr,
         [](LocalGameServer& s) {
             // The row's own reward may contain diamonds, which come back into the balance that
             // paid. paidBack holds that amount; operator[] on the reward map gives 0 when there
             // are none.
             PGetSignInDailyReward::request r;
             r.set_id(3004);
             r.set_patch_signin(1);
             return AskDirectly<PGetSignInDailyReward>(s, r).result;
         },
         static_cast<int>(RewardOf("SignInTable", 3004, "reward")[1])},
        {"a classic draw of one (singleCost of LotteryInfo row 1)", 1, TableRow("LotteryInfoTable", 1).value("singleCost", -1),
         nullptr,
         [](LocalGameServer& s) {
             PLottery::request r;
             r.set_lottery_type(1);
             r.set_times(1);
             return AskDirectly<PLottery>(s, r).result;
         }},
        {"a classic draw of ten (tenCost of LotteryInfo row 1)", 1, TableRow("LotteryInfoTable", 1).value("tenCost", -1),
         nullptr,
         [](LocalGameServer& s) {
             PLottery::request r;
             r.set_lottery_type(1);
             r.set_times(10);
             return AskDirectly<PLottery>(s, r).result;
         }},
        {"the day's first energy refill (DiamondNum of EnergyRecover row LimitNum 1)", 1,
         TableRow("EnergyRecoverTable", 1).value("DiamondNum", -1),
         [](LocalGameServer& s) { s.WithState([](LocalServerState& st) { st.player->set_cur_hp(10); }); },
         [](LocalGameServer& s) {
             // The preparation lowers the energy to 10 so that there is something to refill. What
             // is checked here is the diamonds paid, not the energy gained.
             PRecoverHp::request r;
             r.set_recover_type(1);
             return AskDirectly<PRecoverHp>(s, r).result;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Catches a constant or column that was not found, whose default is -1, before the
        // balances are set from it.
        ASSERT_GT(c.price, 0);
        // On the first pass the server is already running from SetUp, so Start has to answer true
        // for that as well. On later passes it follows the Stop at the end of the loop.
        ASSERT_TRUE(server.Start());
        // Runs before the balances are set, so diamonds or gold that the preparation itself pays
        // or costs do not disturb the figures.
        if (c.before) c.before(server);
        // One short of the price: refused with the row that names the balance, nothing taken,
        // nothing given.
        SetBalances(c.balance == 1 ? c.price - 1 : 100000, c.balance == 2 ? c.price - 1 : 100000);
        const auto short_ = Holdings(server);
        // For the make-up sign-in at 10 diamonds, the player holds 9 here and 17 in the second
        // attempt, which leaves 7 plus whatever diamonds the row pays back.
        const int refused = c.buy(server);
        EXPECT_EQ(refused, NotEnoughOf(static_cast<BalanceKind>(c.balance)));
        // The number is also looked up in the client's error table, so the text the player would
        // read has to name the same balance as the code does.
        EXPECT_EQ(TableRow("ErrorCodeTable", refused).value("cnDesc", std::string()), c.balance == 1 ? "钻石不足" : "金币不足");
        EXPECT_EQ(Holdings(server), short_);
        // Enough: exactly the price.
        SetBalances(c.balance == 1 ? c.price + 7 : 100000, c.balance == 2 ? c.price + 7 : 100000);
        // The same request again without a restart. It must succeed, which also shows that the
        // refused attempt did not use up a daily count or a one-time chance.
        EXPECT_EQ(c.buy(server), 0);
        EXPECT_EQ(Holdings(server)[c.balance], 7 + c.paidBack);
        server.Stop();  // the next case starts from the sample player
    }
}

TEST_F(PaidItemsTest, TheCoffeeHousesMembershipCardMakesThePlayerAMemberOnceItIsPaid) {
    // A player without the card (the sample player holds it).
    testkit::TempDir data("norvane-server-data");
    // Works on a copy, because the next step overwrites a file of the sample data. The temporary
    // folder is declared before the server that reads it, so the server is gone before the folder
    // is.
    std::filesystem::copy(kContent + "/Server", data.path(), std::filesystem::copy_options::recursive);
    testkit::WriteFile(data.path() / "Rooms" / "cafe.json", R"({"cafe_state": 0, "coffee_state": 1, "available_times": 2})");
    // The data folder is the copy, while the tables are named as those of the shipped content.
    LocalGameServer newcomer(LocalGameServer::Options{data.path().string(), {}, kContent + "/Data/Table"});
    ASSERT_TRUE(newcomer.Start()) << newcomer.failure();
    // Sends a new request at every call, so each check sees the state at that moment and not an
    // earlier reply.
    const auto member = [&newcomer] { return AskDirectly<PGetCafeData>(newcomer, {}).reply.data()->cafe_state(); };
    ASSERT_EQ(member(), 0);
    // Ordering and paying are two steps. Membership is checked between them, so a server that
    // granted the card on the order alone would fail the test.
    const auto ordered = PlaceOrder(newcomer, 5001);
    ASSERT_EQ(ordered.result, 0);
    EXPECT_EQ(member(), 0) << "ordered, not paid";
    // The payment is tied to the order by the transaction id taken from its answer. The 60
    // diamonds and the membership both have to follow from this one step.
    const auto paid = PaidAs(newcomer, TranIdOf(ordered), "trade-2");
    EXPECT_EQ(Counted(paid.reply.items()), (std::map<int, long long>{{1, 60}})) << "what its Recharge row shows";
    EXPECT_EQ(member(), 1);
}

TEST_F(PaidItemsTest, EventGoodsCostTheirPriceInTheEventsCoinsTimesTheCount) {
    const nlohmann::json row = TableRow("ActivityGoodsTable", 170001);
    // The event's coins are not among what Holdings counts, so they are read from the event's own
    // data.
    const auto coins = [this] { return AskDirectly<PGetActivityNewYearData>(server, {}).reply.data()->coin_count(); };
    const int held = coins();
    PBuyActivityNewYearGoods::request buy;
    buy.set_goods_id(170001);
    buy.set_num(2);
    const auto before = Holdings(server);
    const auto bought = AskDirectly<PBuyActivityNewYearGoods>(server, buy);
    ASSERT_EQ(bought.result, 0);
    // The price is taken per piece: for two, twice the row's price leaves the coins, and twice its
    // amountTag arrives.
    EXPECT_EQ(coins(), held - 2 * row.value("price", 0));
    EXPECT_EQ(Counted(bought.reply.items()), (std::map<int, long long>{{row.value("showId", 0), 2 * row.value("amountTag", 0)}}));
    // Adds the amount to item 1, so this line relies on the row's showId being diamonds. The check
    // above compares whatever item the row names.
    EXPECT_EQ(Holdings(server)[1], before.at(1) + 2 * row.value("amountTag", 0));
}

TEST_F(PaidItemsTest, TheEnergyItemRestoresTheEnergyItsRowSaysUsedOrInARefill) {
    // The potion's id comes from a constant and its effect from that item's row. The check that
    // the effect is above 0 keeps the sums below from passing when nothing is restored.
    const int restores = TableRow("ItemTable", Constant(1060)).value("effect_1", 0);  // "恢复30点体力"
    ASSERT_GT(restores, 0);
    const auto energy = [this] { return server.WithState([](LocalServerState& s) { return s.player->cur_hp(); }); };
    const auto potions = [this] { return Holdings(server)[Constant(1060)]; };
    // A low start leaves room below the maximum, so the full effect of both potions can be seen.
    // The added entry gets a uid of its own, which the use further down names.
    server.WithState([](LocalServerState& s) {
        s.player->set_cur_hp(10);
        auto potion = NewItem(9917002, 2);
        potion->set_item_uid(9001);
        s.items->push_back(potion);
    });
    const long long held = potions();
    // A refill of this type takes a potion and no diamonds. With an effect of 30, the energy goes
    // from 10 to 40 here and to 70 after the use below.
    PRecoverHp::request refill;
    refill.set_recover_type(2);
    ASSERT_EQ(AskDirectly<PRecoverHp>(server, refill).result, 0);
    EXPECT_EQ(energy(), 10 + restores) << "the potion's energy, not the maximum";
    EXPECT_EQ(potions(), held - 1);
    PUseItem::request use;
    use.set_item_uid(9001);
    use.set_count(1);
    ASSERT_EQ(AskDirectly<PUseItem>(server, use).result, 0);
    EXPECT_EQ(energy(), 10 + 2 * restores);
}

// Energy is a balance: what the client's rows say a reading, a whisper or a dream chapter needs is
// what it costs, and a player short of it is refused "体力不足" with nothing taken or changed.
TEST_F(PaidItemsTest, TheEnergyTheClientsRowsNameIsChargedAndAPlayerShortOfItIsRefusedWithNothingTaken) {
    const nlohmann::json chapter = TableRow("ArticleAttrTable", 3101);
    // Returns the server's own record, so a change made through it is a change of the state. The
    // last return spells out the pointer type because both returns of the lambda must have the
    // same type, which nullptr would not.
    const auto card = [](LocalServerState& s) {
        for (const auto& c : *s.Get<StoryCards>().cards)
            if (c && c->id() == 3101) return c;
        return std::shared_ptr<ArticleData>();
    };
    const auto read = [](LocalGameServer& s) {
        PReadArticle::request r;
        r.set_id(3101);
        // Asks for the reading without the scan buff, so that its cost in energy is what gets
        // tested.
        r.set_use_scan_buff(0);
        return AskDirectly<PReadArticle>(s, r).result;
    };
    // `cost` is what the client's row or constant names, and `spend` answers the request's result.
    // The loop tries each case with one point too little and then with 7 to spare.
    struct Case {
        const char* name;
        int cost;
        std::function<void(LocalGameServer&)> before;
        std::function<int(LocalGameServer&)> spend;
    } cases[] = {
        {"a first reading of card 3101 (needHp of its ArticleAttr row)", chapter.value("needHp", -1), nullptr, read},
        {"card 3101 read again once complete (needHp2)", chapter.value("needHp2", -1),
         [&card](LocalGameServer& s) {
             // Complete but at 55 percent: read again, the card costs needHp2. At 100 the reading
             // would be free, which the second group of cases below covers.
             s.WithState([&](LocalServerState& st) {
                 card(st)->set_state(1);
                 card(st)->set_progress(55);
             });
         },
         read},
        {"a whisper's listen (constant 1013)", Constant(1013), nullptr,
         [](LocalGameServer& s) {
             PListenWhisper::request r;
             r.set_id(1103);
             return AskDirectly<PListenWhisper>(s, r).result;
         }},
        {"dream card 101's next chapter (constant 1012)", Constant(1012), nullptr,
         [](LocalGameServer& s) {
             PActivationChapter::request r;
             r.set_id(10103);
             return AskDirectly<PActivationChapter>(s, r).result;
         }},
    };
    const auto setEnergy = [this](int energy) { server.WithState([energy](LocalServerState& s) { s.player->set_cur_hp(energy); }); };
    // What the player holds and what the spend would change besides: the reading, the whisper's
    // state and the dream record.
    const auto everything = [this, &card] {
        // Adds two fields of the state to the holdings, so a refused spend that already opened the
        // reading or switched the buff on is noticed even though no energy was taken.
        auto held = Holdings(server);
        server.WithState([&](LocalServerState& s) {
            held[-1] = s.player->reading_article_id();
            held[-2] = card(s)->using_scan_buff();
        });
        return held;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A column or constant that is missing gives -1 and stops the test here; otherwise the
        // energy would be set to a negative number below.
        ASSERT_GT(c.cost, 0);
        ASSERT_TRUE(server.Start());
        if (c.before) c.before(server);
        // Set after the preparation and before the snapshot, so the snapshot shows exactly one
        // point less than the cost.
        setEnergy(c.cost - 1);
        const auto short_ = everything();
        const int refused = c.spend(server);
        EXPECT_EQ(refused, NotEnoughOf(BalanceKind::Energy));
        EXPECT_EQ(TableRow("ErrorCodeTable", refused).value("cnDesc", std::string()), "体力不足");
        EXPECT_EQ(everything(), short_) << "nothing taken, nothing changed";
        setEnergy(c.cost + 7);
        EXPECT_EQ(c.spend(server), 0);
        // With cost + 7 to begin with, a remainder of exactly 7 proves the charge and shows that
        // no energy came back by the way.
        EXPECT_EQ(Holdings(server)[3], 7);
        server.Stop();
    }

    // Going on with the reading in progress, and looking back on a card collected to the full,
    // cost nothing: the chapter page lets both in without a look at the energy.
    const struct {
        const char* name;
        std::function<void(LocalServerState&)> arrange;
    } free[] = {
        {"the reading in progress", [](LocalServerState& st) { st.player->set_reading_article_id(3101); }},
        {"a card collected to the full",
         [&card](LocalServerState& st) {
             card(st)->set_state(1);
             card(st)->set_progress(100);
         }},
    };
    for (const auto& f : free) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(server.Start());
        // With 0 energy, a charge of even one point would be refused, so the success of the
        // reading shows that it is free. The remaining 0 shows that nothing was added either.
        server.WithState(f.arrange);
        setEnergy(0);
        EXPECT_EQ(read(server), 0);
        EXPECT_EQ(Holdings(server)[3], 0);
        server.Stop();
    }
}

// A dream card and its chapters cost the fragments their rows of the client's tables show (a
// fixture whose card 104 and its chapter cost 7 and 4), in the character's fragment item.
TEST_F(PaidItemsTest, DreamCardsAndChaptersCostTheFragmentsTheirRowsShow) {
    testkit::TempDir tables("norvane-server-tables");
    std::filesystem::copy(kContent + "/Data/Table", tables.path(), std::filesystem::copy_options::recursive);
    // Only the copied tables are changed. In the card table the row with id 104 matches and gets
    // "19101&7"; in the chapter table the rows whose cardId is 104 match and get "19101&4". The
    // presence of cardId tells the two kinds of row apart.
    for (const char* table : {"DreamCardTable", "DreamChapterTable"}) {
        nlohmann::json doc = nlohmann::json::parse(testkit::ReadFile(kContent + "/Data/Table/" + table + ".json"));
        for (auto& row : doc["TableData"])
            if (row.value("id", 0) == 104 || row.value("cardId", 0) == 104)
                row["consume"] = std::string("19101&") + (row.contains("cardId") ? "4" : "7");
        testkit::WriteFile(tables.path() / (std::string(table) + ".json"), doc.dump());
    }
    // The sample data is the shipped one, only the tables come from the copy. Costs of 7 and 4
    // appearing in the results therefore show that the server reads its prices from the tables it
    // is given.
    LocalGameServer fixture(LocalGameServer::Options{kContent + "/Server", {}, tables.path().string()});
    ASSERT_TRUE(fixture.Start()) << fixture.failure();
    // One snapshot covers both purchases, so the fragments are compared by their sum, 7 + 4 = 11.
    // The lookups with at() throw if the sample player has none of the item, so the test relies on
    // some being left afterwards.
    const auto before = Holdings(fixture);
    PActivationCard::request card;
    card.set_id(104);
    ASSERT_EQ(AskDirectly<PActivationCard>(fixture, card).result, 0);
    PActivationChapter::request chapter;
    chapter.set_id(10401);
    ASSERT_EQ(AskDirectly<PActivationChapter>(fixture, chapter).result, 0);
    const auto after = Holdings(fixture);
    EXPECT_EQ(before.at(19101) - after.at(19101), 7 + 4) << "the card's and the chapter's consume";
    EXPECT_EQ(before.at(3) - after.at(3), Constant(1012)) << "the chapter's energy";

    // Short of the fragments: refused, nothing taken.
    fixture.WithState([](LocalServerState& s) {
        // One fragment short of the 10 this chapter needs. The chapter also costs energy, and
        // because Holdings includes it, the comparison below would notice if the energy were taken
        // before the fragments were checked.
        for (const auto& e : *s.items)
            if (e && e->item_id() == 19101) e->set_count(9);
    });
    const auto short_ = Holdings(fixture);
    chapter.set_id(10103);  // card 101's next chapter, 10 fragments
    EXPECT_EQ(AskDirectly<PActivationChapter>(fixture, chapter).result, kNotEnough);
    EXPECT_EQ(Holdings(fixture), short_);
}

// A use takes what it uses from the entry of the bag it names, or is refused with nothing taken;
// what a piece composes into is paid as a reward is, so a collection item held already comes as
// its conversion (a fixture whose frame pieces compose into the old photo, which the player holds).
TEST_F(PaidItemsTest, AUseTakesFromTheEntryItNamesAndWhatItMakesIsPaidAsARewardIs) {
    // Refusals that TakeFromEntry tells apart: an unknown uid is kNoSuchItem, while too large a
    // count and a count below 1 are both kNotEnough. The requests differ, but each one names its
    // entry by uid.
    const struct {
        const char* name;
        std::function<int(LocalGameServer&)> use;
        int result;
    } refused[] = {
        {"more potions than the entry holds",
         [](LocalGameServer& s) {
             PUseItem::request r;
             r.set_item_uid(15);
             r.set_count(3);
             return AskDirectly<PUseItem>(s, r).result;
         },
         kNotEnough},
        {"an entry the bag does not have",
         [](LocalGameServer& s) {
             PUseItem::request r;
             r.set_item_uid(424242);
             r.set_count(1);
             return AskDirectly<PUseItem>(s, r).result;
         },
         kNoSuchItem},
        {"a decomposition of none",
         [](LocalGameServer& s) {
             PDecomposeItem::request r;
             r.set_item_uid(14);
             r.set_count(0);
             return AskDirectly<PDecomposeItem>(s, r).result;
         },
         kNotEnough},
        {"letter pieces short of the numCompose of their row",
         [](LocalGameServer& s) {
             PComposeItem::request r;
             r.set_item_uid(1);
             return AskDirectly<PComposeItem>(s, r).result;
         },
         kNotEnough},
    };
    server.WithState([](LocalServerState& s) { s.player->set_cur_hp(10); });
    // All of them run on one server without a restart, as a refusal must leave nothing behind. The
    // holdings are still compared for each case, so a loss is reported under the case that caused
    // it.
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        const auto before = Holdings(server);
        EXPECT_EQ(c.use(server), c.result);
        EXPECT_EQ(Holdings(server), before);
    }

    testkit::TempDir tables("norvane-server-tables");
    std::filesystem::copy(kContent + "/Data/Table", tables.path(), std::filesystem::copy_options::recursive);
    nlohmann::json items = nlohmann::json::parse(testkit::ReadFile(kContent + "/Data/Table/ItemTable.json"));
    // Redirects what the frame pieces compose into to an item that can be held only once. The rest
    // of the table stays as shipped, so the number of pieces needed is still the row's own.
    for (auto& row : items["TableData"])
        if (row.value("id", 0) == 120002) row["resultCompose"] = 140001;
    testkit::WriteFile(tables.path() / "ItemTable.json", items.dump());
    LocalGameServer fixture(LocalGameServer::Options{kContent + "/Server", {}, tables.path().string()});
    ASSERT_TRUE(fixture.Start()) << fixture.failure();
    const auto before = Holdings(fixture);
    // The conversion depends on this: without a photo in the bag the composed one would be kept,
    // and the checks on the mark and the gold would fail for the wrong reason.
    ASSERT_EQ(before.at(140001), 1) << "the photo is held";
    PComposeItem::request compose;
    compose.set_item_uid(12);  // five frame pieces
    const auto made = AskDirectly<PComposeItem>(fixture, compose);
    ASSERT_EQ(made.result, 0);
    ASSERT_EQ(made.reply.data()->size(), 1u);
    // The reply names the photo that was made, with the mark beside it, and not the gold it turned
    // into. The gold is checked in the holdings.
    EXPECT_EQ(made.reply.data()->at(0)->item_id(), 140001);
    EXPECT_EQ(made.reply.data()->at(0)->decompose(), 1) << "shown as converted";
    const auto after = Holdings(fixture);
    EXPECT_EQ(after.at(140001), 1) << "held once";
    EXPECT_EQ(after.at(2) - before.at(2), RewardRow(TableRow("ItemTable", 140001).value("resultDecompose", 0))[2]);
    // An entry that is used up is removed from the bag, so a missing key counts as 0. What is left
    // must be the old count less the row's numCompose.
    EXPECT_EQ(after.count(120002) ? after.at(120002) : 0, before.at(120002) - TableRow("ItemTable", 120002).value("numCompose", 0));
}

TEST_F(PaidItemsTest, ACardARewardGivesBecomesThePlayersCardAndOneOwnedComesDecomposed) {
    // Asks the server again at each call, so the state before and after the purchase can be
    // compared. The list also contains cards the player does not own, in state -1; an id that is
    // not listed gives null.
    const auto card = [this](int id) -> std::shared_ptr<ArticleData> {
        for (const auto& c : *AskDirectly<PGetArticles>(server, {}).reply.data())
            if (c->id() == id) return c;
        return nullptr;
    };
    // Temple goods 110003 shows card 3102, which the sample player does not own.
    ASSERT_EQ(TableRow("ActivityGoodsTable", 110003).value("showId", 0), 3102);
    ASSERT_EQ(card(3102)->state(), -1);
    // The goods pay a story card. It must change from state -1 to 0 in the player's cards and, as
    // the check on item 3102 shows, must not land in the bag as well.
    PBuyActivityTempleGoods::request buy;
    buy.set_goods_id(110003);
    buy.set_num(1);
    ASSERT_EQ(AskDirectly<PBuyActivityTempleGoods>(server, buy).result, 0);
    EXPECT_EQ(card(3102)->state(), 0) << "the player's now";
    EXPECT_EQ(Holdings(server).count(3102), 0u) << "not an item of the bag";
    // The classic draw's first item is card item 101001 (card 3101), which the player owns: it
    // comes back as its decomposition, 200 gold and 5 dust.
    SetBalances(1000, 0);
    // Read after SetBalances and before the draw. SetBalances leaves the dust alone, so the later
    // check compares with this figure, while the gold is compared with the 0 it was set to.
    const long long dust = Holdings(server)[kDustItem];
    PLottery::request draw;
    draw.set_lottery_type(1);
    draw.set_times(1);
    // The reply separates the two sides: its data shows the card item that was drawn, its
    // decompose_list what the player received for it. Both are checked, and then the balances:
    // gold from 0 to 200 and dust up by 5.
    const auto drawn = AskDirectly<PLottery>(server, draw);
    ASSERT_EQ(drawn.result, 0);
    EXPECT_EQ(Counted(drawn.reply.data()), (std::map<int, long long>{{101001, 1}}));
    ASSERT_EQ(RewardOf("ItemTable", 101001, "resultDecompose"), (std::map<int, long long>{{2, 200}, {kDustItem, 5}}));
    EXPECT_EQ(Counted(drawn.reply.decompose_list()), (std::map<int, long long>{{2, 200}, {kDustItem, 5}}));
    EXPECT_EQ(Holdings(server)[2], 200);
    EXPECT_EQ(Holdings(server)[kDustItem], dust + 5);
}

TEST_F(PaidItemsTest, NamesFollowTheClientsRuleWithTheLimitOfTheConstantsTable) {
    // The limit comes from the client's constants, so the two names at the border follow the
    // table. It must be at least 4 because the cases with spaces and with a control character are
    // three characters long; they are then refused for their content and not for their length.
    const int limit = Constant(7004);
    ASSERT_GE(limit, 4);
    std::string longest, tooLong;
    // Each of these characters takes three bytes in UTF-8, so the longest name is 3 * limit bytes.
    // That it is accepted shows that characters are counted and not bytes; one more character,
    // even of a single byte, is refused.
    for (int i = 0; i < limit; ++i) longest += "星";
    tooLong = longest + "x";
    // The expected results form three groups: 153 for too long, 152 for a name with nothing in it
    // but spaces, 154 for characters that are not allowed or bytes that are not UTF-8.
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
        ASSERT_TRUE(server.Start());  // a couple's name changes once in a while: each case anew
        // The same text goes to the player's own name and to the couple's name, and both must
        // answer the same result, so the two requests cannot drift apart in their rule.
        PChangeNickName::request own;
        own.set_nick_name(c.text);
        own.set_free(true);
        EXPECT_EQ(AskDirectly<PChangeNickName>(server, own).result, c.result);
        PChangeCpNickName::request couple;
        couple.set_chr(1);
        couple.set_nick_name(c.text);
        EXPECT_EQ(AskDirectly<PChangeCpNickName>(server, couple).result, c.result);
        // True only when both names now equal the text, so an accepted name has to be stored in
        // both places exactly as it was sent. The couple's name is read from the first character,
        // the one request above having named character 1.
        const bool taken = server.WithState([&](LocalServerState& s) {
            return s.player->nick_name() == c.text && (*s.player->characters())[0]->cp_nickname() == c.text;
        });
        EXPECT_EQ(taken, c.result == 0);
        server.Stop();
    }
}

}  // namespace
}  // namespace Norvane
