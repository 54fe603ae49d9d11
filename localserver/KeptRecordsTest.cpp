// One copy of each record: what a request changes is what the next fetch answers, also after the
// server has stopped and started again on its store, as the program does between two runs: a
// card's level, a reading left half-way, a finished reading's collection, the battle's plays, the
// goal board's level and goals, a couple's nickname and its last change, the day's sign-in.
#include "localserver/ChatSkins.h"
#include "localserver/DirectRequests.h"
#include "localserver/LocalGameServer.h"
#include "localserver/LocalServerState.h"
#include "localserver/LocalServerStore.h"
#include "localserver/PaidItems.h"

#include "protocol/SprotoType/ArticleData.h"
#include "protocol/SprotoType/ArticleDataDesc.h"
#include "protocol/SprotoType/ArticleDataReq.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/DeepHypnosisData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/MessageSkinData.h"
#include "protocol/SprotoType/GoldAndEXPEachData.h"
#include "protocol/SprotoType/PCardLevelUp.h"
#include "protocol/SprotoType/PChangeCpNickName.h"
#include "protocol/SprotoType/PDHGoldGame.h"
#include "protocol/SprotoType/PExitReadArticle.h"
#include "protocol/SprotoType/PFinishArticle.h"
#include "protocol/SprotoType/PGetArticles.h"
#include "protocol/SprotoType/PGetDeepHypnosisData.h"
#include "protocol/SprotoType/PGetMessageSkins.h"
#include "protocol/SprotoType/PGetSignInData.h"
#include "protocol/SprotoType/PGetSignInDailyReward.h"
#include "protocol/SprotoType/PUseItem.h"
#include "protocol/SprotoType/PLogin.h"
#include "protocol/SprotoType/PReadArticle.h"
#include "protocol/SprotoType/PReadArticleBranch.h"
#include "protocol/SprotoType/PReadArticleScan.h"
#include "protocol/SprotoType/PlayerData.h"
#include "protocol/SprotoType/SignInDailyData.h"
#include "protocol/SprotoType/SignInData.h"
#include "testkit/TempDir.h"
#include "testkit/TestWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Norvane {
namespace {

using namespace SprotoType;

const std::string kShippedData = std::string(NORVANE_CONTENT_DIR) + "/Server";

std::vector<int> Ints(const sproto::List<std::int32_t>& list) { return list ? std::vector<int>(list->begin(), list->end()) : std::vector<int>{}; }

class KeptRecordsTest : public ::testing::Test {
protected:
    testkit::TestWorld world;
    testkit::TempDir folder{"norvane-kept-records"};
    std::string file = (folder.path() / LocalServerStore::kFileName).string();

    std::unique_ptr<LocalGameServer> Started() {
        auto server = std::make_unique<LocalGameServer>(LocalGameServer::Options{kShippedData, file});
        EXPECT_TRUE(server->Start()) << server->failure();
        return server;
    }

    // The card's record as the login fetch answers it.
    static std::shared_ptr<ArticleData> Fetched(LocalGameServer& server, int id) {
        const auto cards = AskDirectly<PGetArticles>(server, {}).reply.data();
        if (cards)
            for (const auto& card : *cards)
                if (card && card->id() == id) return std::make_shared<ArticleData>(*card);
        return nullptr;
    }
};

TEST_F(KeptRecordsTest, ACardLevelledUpIsFetchedAsItWasLeftAlsoAfterARestart) {
    int level = 0, exp = 0;
    {
        auto server = Started();
        const auto before = Fetched(*server, 3104);
        ASSERT_TRUE(before);
        PCardLevelUp::request up;
        up.set_id(3104);
        up.set_item_id(501);
        up.set_count(2);
        ASSERT_EQ(AskDirectly<PCardLevelUp>(*server, up).result, 0);
        const auto after = Fetched(*server, 3104);
        ASSERT_TRUE(after);
        EXPECT_NE(std::make_pair(after->card_lv(), after->card_exp()), std::make_pair(before->card_lv(), before->card_exp()))
            << "the login fetch answers the levelled card";
        level = after->card_lv();
        exp = after->card_exp();
    }
    auto server = Started();
    const auto restarted = Fetched(*server, 3104);
    ASSERT_TRUE(restarted);
    EXPECT_EQ(restarted->card_lv(), level);
    EXPECT_EQ(restarted->card_exp(), exp);
}

TEST_F(KeptRecordsTest, AReadingLeftHalfWayGoesOnWhereItStoppedAndItsFinishCollectsIt) {
    {
        auto server = Started();
        PReadArticle::request open;
        open.set_id(3101);
        ASSERT_EQ(AskDirectly<PReadArticle>(*server, open).result, 0);
        PReadArticleBranch::request branch;
        branch.set_id(3101);
        branch.set_block(3);
        ASSERT_EQ(AskDirectly<PReadArticleBranch>(*server, branch).result, 0);
        PReadArticleScan::request scan;
        scan.set_id(3101);
        scan.set_events(std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{101, 103}));
        ASSERT_EQ(AskDirectly<PReadArticleScan>(*server, scan).result, 0);
        ASSERT_EQ(AskDirectly<PExitReadArticle>(*server, {}).result, 0);  // "阅读进度会被保留"
    }
    auto server = Started();
    EXPECT_EQ(server->WithState([](LocalServerState& s) { return s.player->reading_article_id(); }), 3101)
        << "the main screen offers to resume it";
    PReadArticle::request open;
    open.set_id(3101);
    const auto resumed = AskDirectly<PReadArticle>(*server, open);
    ASSERT_EQ(resumed.result, 0);
    ASSERT_TRUE(resumed.reply.data());
    EXPECT_EQ(Ints(resumed.reply.data()->reading_blocks()), (std::vector<int>{3}));
    EXPECT_EQ(Ints(resumed.reply.data()->reading_events()), (std::vector<int>{101, 103}));
    EXPECT_EQ(resumed.reply.data()->reading_scan_count(), 1);

    // The finish adds the reading's events, blocks and ending to what the card has collected,
    // which the result page counts (events 3 of 3, blocks 4 of 5, ending 1 of 1).
    PFinishArticle::request finish;
    auto data = std::make_shared<ArticleDataReq>();
    data->set_id(3101);
    data->set_events(std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{101, 102}));
    data->set_blocks(std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{0, 1, 2, 3}));
    data->set_ending_id(1);
    finish.set_data(data);
    ASSERT_EQ(AskDirectly<PFinishArticle>(*server, finish).result, 0);
    const auto card = Fetched(*server, 3101);
    ASSERT_TRUE(card);
    EXPECT_EQ(Ints(card->events()), (std::vector<int>{101, 103, 102}));
    EXPECT_EQ(Ints(card->blocks()), (std::vector<int>{3, 0, 1, 2}));
    EXPECT_EQ(Ints(card->endings()), (std::vector<int>{1}));
    EXPECT_EQ(card->event_count(), 3);
    EXPECT_EQ(card->block_count(), 5);
    EXPECT_EQ(card->ending_count(), 1);
    EXPECT_TRUE(Ints(card->reading_blocks()).empty());
    EXPECT_EQ(server->WithState([](LocalServerState& s) { return s.player->reading_article_id(); }), 0);
}

TEST_F(KeptRecordsTest, PlaysSignInsAndNamesAreTheSameAfterARestart) {
    int plays = 0;
    {
        auto server = Started();
        PDHGoldGame::request play;
        play.set_mission_id(201);
        play.set_card_num(2);
        ASSERT_EQ(AskDirectly<PDHGoldGame>(*server, play).result, 0);
        plays = AskDirectly<PGetDeepHypnosisData>(*server, {}).reply.data()->gold_data()->day_num();
        PGetSignInDailyReward::request sign;
        sign.set_id(3005);
        ASSERT_EQ(AskDirectly<PGetSignInDailyReward>(*server, sign).result, 0);
        PChangeCpNickName::request rename;
        rename.set_chr(1);
        rename.set_nick_name("阿夜");
        ASSERT_EQ(AskDirectly<PChangeCpNickName>(*server, rename).result, 0);
    }
    auto server = Started();
    EXPECT_EQ(AskDirectly<PGetDeepHypnosisData>(*server, {}).reply.data()->gold_data()->day_num(), plays);
    bool signed_ = false;
    for (const auto& day : *AskDirectly<PGetSignInData>(*server, {}).reply.data()->signin_daily_data())
        signed_ = signed_ || (day->id() == 3005 && day->state() == 1);
    EXPECT_TRUE(signed_);
    EXPECT_EQ(server->WithState([](LocalServerState& s) { return (*s.player->characters())[0]->cp_nickname(); }), "阿夜");
    PChangeCpNickName::request again;
    again.set_chr(1);
    again.set_nick_name("小夜");
    EXPECT_EQ(AskDirectly<PChangeCpNickName>(*server, again).result, 155) << "the last change is kept too";
}

// A chat-skin item of the client's Item table (160002, effect_1 naming the MessageSkin row 3, which
// the sample player does not own) paid as a reward becomes the player's skin, not a bag entry; the
// skin is held once, so another one comes marked decomposed, as the duplicate reward its row names
// (here a fixture's 50 gold), or as nothing more when it names none; and the skin is there after a
// restart.
TEST_F(KeptRecordsTest, AChatSkinItemPaidGivesTheSkinOnceAndAnotherComesAsItsDuplicateReward) {
    constexpr int kItem = 160002;
    constexpr int kSkin = 3;
    const auto skinsOf = [](LocalGameServer& server) {
        std::map<int, int> states;  // skin -> how many records
        for (const auto& s : *AskDirectly<PGetMessageSkins>(server, {}).reply.data())
            if (s) ++states[s->id()];
        return states;
    };
    const auto held = [](LocalGameServer& server) {
        return server.WithState([](LocalServerState& s) {
            std::pair<int, long long> out{0, s.player->gold()};  // the skin item's bag count, gold
            for (const auto& e : *s.items.Peek())
                if (e && e->item_id() == kItem) out.first += e->count();
            return out;
        });
    };
    const auto pay = [](LocalGameServer& server, int count) {
        return server.WithState([&](LocalServerState& state) {
            LocalServerCall call(server, state, -1, 0);
            const ItemList shown = PayItems(call, ItemsOf(kItem, count));
            return shown->at(0)->HasDecompose() && shown->at(0)->decompose() == 1;
        });
    };
    {
        auto server = Started();
        ASSERT_EQ(skinsOf(*server).count(kSkin), 0u) << "the sample player starts without it";
        const auto before = held(*server);
        EXPECT_FALSE(pay(*server, 1));
        EXPECT_EQ(skinsOf(*server)[kSkin], 1);
        EXPECT_EQ(held(*server), before) << "no bag entry, nothing else paid";

        const struct {
            const char* name;
            bool duplicateReward;  // the item's row names one (a fixture of 50 gold)
            int count;
            long long gold;
        } cases[] = {{"no duplicate reward: nothing more", false, 1, 0}, {"two more, each as its reward", true, 2, 100}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            server->WithState([&](LocalServerState& s) {
                auto& skin = s.Get<ChatSkinItems>().byItem.at(kItem);
                skin.duplicate = nullptr;
                if (!c.duplicateReward) return;
                skin.duplicate = ItemsOf(2, 50);
            });
            const auto was = held(*server);
            EXPECT_EQ(pay(*server, c.count), c.duplicateReward) << "shown decomposed when paid as its reward";
            EXPECT_EQ(skinsOf(*server)[kSkin], 1) << "still one record";
            EXPECT_EQ(held(*server), std::make_pair(0, was.second + c.gold));
        }
    }
    auto server = Started();
    EXPECT_EQ(skinsOf(*server)[kSkin], 1) << "kept across the restart";
}

// Items paid onto an entry the bag holds and as new entries, between heartbeats and a use that
// takes from the bag another way, are all in the bag after a restart: each new entry with a uid
// of its own, after the highest the bag held.
TEST_F(KeptRecordsTest, ItemsPaidIntoALongBagAreThereAfterARestartEachNewEntryWithItsOwnUid) {
    struct Held {
        int uid, item, count;
        bool operator==(const Held&) const = default;
    };
    const auto bagOf = [](LocalGameServer& server) {
        return server.WithState([](LocalServerState& s) {
            std::vector<Held> out;
            for (const auto& e : *s.items.Peek())
                if (e) out.push_back({e->item_uid(), e->item_id(), e->count()});
            return out;
        });
    };
    const auto pay = [](LocalGameServer& server, int item, int count) {
        server.WithState([&](LocalServerState& state) {
            LocalServerCall call(server, state, -1, 0);
            PayItems(call, ItemsOf(item, count));
        });
    };
    constexpr int kHeld = 5000;
    std::vector<Held> before;
    {
        auto server = Started();
        server->WithState([](LocalServerState& s) {
            for (int i = 0; i < kHeld; ++i) {
                auto e = NewItem(900000 + i, 1);
                e->set_item_uid(700000 + i);
                s.items->push_back(e);
            }
        });
        pay(*server, 900010, 4);  // onto an entry held
        pay(*server, 990001, 2);  // a new entry
        pay(*server, 990001, 3);  // onto the entry just made
        const auto made = bagOf(*server).back();
        EXPECT_EQ(made.uid, 700000 + kHeld) << "after the highest uid";
        // A use takes the last entry through another way; the next new entry still has a uid of
        // its own, and what was paid before it stays.
        PUseItem::request use;
        use.set_item_uid(made.uid);
        use.set_count(5);
        EXPECT_EQ(AskDirectly<PUseItem>(*server, use).result, 0);
        pay(*server, 990002, 1);
        pay(*server, 900020, 6);
        before = bagOf(*server);
    }
    auto server = Started();
    const std::vector<Held> after = bagOf(*server);
    EXPECT_EQ(after, before) << "the bag as it was left";
    const auto find = [&](int item) {
        for (const Held& h : after)
            if (h.item == item) return h;
        return Held{};
    };
    EXPECT_EQ(find(900010).count, 5);
    EXPECT_EQ(find(900020).count, 7);
    EXPECT_EQ(find(990002).count, 1);
    std::set<int> uids;
    for (const Held& h : after) EXPECT_TRUE(uids.insert(h.uid).second) << "uid " << h.uid << " twice";
}

}  // namespace
}  // namespace Norvane
