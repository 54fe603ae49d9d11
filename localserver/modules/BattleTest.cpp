// The card battle's progress on the local server, against the shipped sample data and the
// client's tables: what a won battle opens and marks (the next stage of its list, a perfect clear)
// and what it counts for the reward tasks (cards healed, stages won), until a task can be claimed;
// and that enough cards can be healed for every slot of the shared decks.
#include "localserver/DirectRequests.h"
#include "localserver/LocalGameServer.h"
#include "localserver/LocalServerState.h"
#include "localserver/StoryCards.h"

#include "protocol/SprotoType/DHCardData.h"
#include "protocol/SprotoType/DHEachDataDetail.h"
#include "protocol/SprotoType/DeepHypnosisData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PBuyGoods.h"
#include "protocol/SprotoType/PCardPurification.h"
#include "protocol/SprotoType/PDHDreamGame.h"
#include "protocol/SprotoType/PDHEXPdGame.h"
#include "protocol/SprotoType/PDHGoldGame.h"
#include "protocol/SprotoType/PGetDeepHypnosisData.h"
#include "protocol/SprotoType/PGetTaskRewards.h"
#include "protocol/SprotoType/TaskData.h"
#include "testkit/TempDir.h"
#include "testkit/TestWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <string>

namespace Norvane {
namespace {

using namespace SprotoType;

const std::string kBattleContent = NORVANE_CONTENT_DIR;

class BattleProgressTest : public ::testing::Test {
protected:
    testkit::TestWorld world;
    LocalGameServer server{LocalGameServer::Options{kBattleContent + "/Server"}};
    void SetUp() override { ASSERT_TRUE(server.Start()) << server.failure(); }

    std::shared_ptr<DeepHypnosisData> State() { return AskDirectly<PGetDeepHypnosisData>(server, {}).reply.data(); }
    // Each stage's (checkpoint, mopup).
    std::map<int, std::pair<int, int>> Stages() {
        std::map<int, std::pair<int, int>> out;
        for (const auto& d : *State()->data_detail()) out[d->id()] = {d->checkpoint(), d->mopup()};
        return out;
    }
    // Each task's (success_num, status).
    std::map<int, std::pair<int, int>> Tasks() {
        std::map<int, std::pair<int, int>> out;
        for (const auto& t : *State()->task_data()) out[t->id()] = {t->success_num(), t->status()};
        return out;
    }
    int Heal(int mission, int result) {
        PCardPurification::request r;
        r.set_mission_id(mission);
        r.set_result(result);
        return AskDirectly<PCardPurification>(server, r).result;
    }
};

TEST_F(BattleProgressTest, AWonStageOpensTheNextOfItsListAndAPerfectOneMayBeFinishedQuickly) {
    const auto before = Stages();
    ASSERT_EQ(before.at(203), std::make_pair(0, 0));
    ASSERT_EQ(before.at(302), std::make_pair(0, 0));
    ASSERT_EQ(before.at(405), std::make_pair(0, 0));

    struct Case {
        const char* name;
        int kind;      // 2 Cognize, 3 Memory, 4 Dreamland
        int mission;
        int outcome;   // cards beaten, or 1 won / 0 lost
        int opened;    // the stage that opens (0: none)
        int perfect;   // the stage's mopup after
    } cases[] = {
        {"a Cognize stage lost", 2, 202, 0, 0, 0},
        {"a Cognize stage won, two of its five cards beaten", 2, 202, 2, 203, 0},
        {"a Memory stage won, every card beaten", 3, 301, 3, 302, 1},
        {"a Dreamland stage lost", 4, 401, 0, 0, 0},
        {"a Dreamland stage won: the next of its character", 4, 401, 1, 405, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto was = Stages();
        int result = -1;
        if (c.kind == 2) {
            PDHGoldGame::request r;
            r.set_mission_id(c.mission);
            r.set_card_num(c.outcome);
            result = AskDirectly<PDHGoldGame>(server, r).result;
        } else if (c.kind == 3) {
            PDHEXPdGame::request r;
            r.set_mission_id(c.mission);
            r.set_card_num(c.outcome);
            result = AskDirectly<PDHEXPdGame>(server, r).result;
        } else {
            PDHDreamGame::request r;
            r.set_mission_id(c.mission);
            r.set_result(c.outcome);
            result = AskDirectly<PDHDreamGame>(server, r).result;
        }
        ASSERT_EQ(result, 0);
        auto expected = was;
        if (c.opened) expected[c.opened].first = 1;
        expected[c.mission].second = c.perfect;
        EXPECT_EQ(Stages(), expected);
    }
    EXPECT_EQ(Stages().at(406).first, 0) << "the stage after the one opened waits for its own win";

    // The Memory stage cleared perfectly is finished quickly; it pays and takes a play.
    PDHEXPdGame::request quick;
    quick.set_mission_id(301);
    quick.set_card_num(999);
    const auto finished = AskDirectly<PDHEXPdGame>(server, quick);
    EXPECT_EQ(finished.result, 0);
    EXPECT_EQ(finished.reply.status(), 1);
}

TEST_F(BattleProgressTest, HealingsCountForTheHealingTasksUntilOneCanBeClaimed) {
    // The sample: task 1 (heal stage 101) claimable, task 2 (five cards healed) at 4 of 5, task 3
    // (a Cognize stage won) claimed.
    ASSERT_EQ(Tasks(), (std::map<int, std::pair<int, int>>{{1, {1, 1}}, {2, {4, 0}}, {3, {0, 2}}}));
    PGetTaskRewards::request claim;
    claim.set_task_id(2);
    EXPECT_EQ(AskDirectly<PGetTaskRewards>(server, claim).result, 1805) << "not done yet";

    EXPECT_EQ(Heal(101, 0), 0);
    EXPECT_EQ(Tasks().at(2), std::make_pair(4, 0)) << "a lost healing heals nothing";
    EXPECT_EQ(Heal(105, 1), 0);
    EXPECT_EQ(Tasks().at(2), std::make_pair(4, 0)) << "card 1105 was healed already";
    EXPECT_EQ(Heal(101, 1), 0);
    EXPECT_EQ(Tasks().at(2), std::make_pair(5, 1)) << "card 1106 healed: the fifth";
    EXPECT_EQ(Tasks().at(1), std::make_pair(1, 1)) << "a claimable task counts no further";
    EXPECT_EQ(Heal(102, 1), 0);
    EXPECT_EQ(Tasks().at(2), std::make_pair(5, 1)) << "a done task counts no further";

    const auto paid = AskDirectly<PGetTaskRewards>(server, claim);
    EXPECT_EQ(paid.result, 0);
    ASSERT_NE(paid.reply.items(), nullptr);
    std::map<int, long long> items;
    for (const auto& item : *paid.reply.items())
        if (item) items[item->item_id()] += item->count();
    EXPECT_EQ(items, (std::map<int, long long>{{999201, 3}, {3, 20}})) << "what its row shows: 经验书×3，体力×20";
    EXPECT_EQ(Tasks().at(2), std::make_pair(5, 2));
    EXPECT_EQ(AskDirectly<PGetTaskRewards>(server, claim).result, 1805) << "claimed once";
}

TEST_F(BattleProgressTest, TheStartingDustBuysTheStoryCardsThatLetEveryHealingStageBePlayedForTheLastDeckSlot) {
    const auto table = [](const char* name) {
        return nlohmann::json::parse(testkit::ReadFile(kBattleContent + "/Data/Table/" + name + ".json"))["TableData"];
    };
    // The dust page's story cards: 卡片·林夜, 卡片·顾言, 卡片·苏白, with the dust a new player has.
    for (int idx : {41, 44, 45}) {
        PBuyGoods::request buy;
        buy.set_shop_type(5);
        buy.set_idx(idx);
        buy.set_num(1);
        EXPECT_EQ(AskDirectly<PBuyGoods>(server, buy).result, 0) << idx;
    }
    std::map<int, int> articleOf;
    for (const auto& card : table("CardsTable")) articleOf[card["id"].get<int>()] = card["articleId"].get<int>();
    // Every healing stage whose card's story card the player holds (the healing space lists only
    // those) is won.
    int stages = 0;
    for (const auto& stage : table("MissionTable")) {
        if (stage["type"].get<int>() != 1) continue;
        ++stages;
        const int card = stage["cardsId"].get<int>();
        const bool held = server.WithState([&](LocalServerState& s) { return s.Get<StoryCards>().Find(articleOf[card]) != nullptr; });
        EXPECT_TRUE(held) << "stage " << stage["id"] << ": no story card " << articleOf[card];
        if (held) EXPECT_EQ(Heal(stage["id"].get<int>(), 1), 0);
    }
    // The cards healed, as the deck screens count them: healed and the card of a healing stage.
    int healed = 0;
    for (const auto& stage : table("MissionTable"))
        if (stage["type"].get<int>() == 1)
            for (const auto& c : *State()->card_data())
                if (c->id() == stage["cardsId"].get<int>() && c->status() == 1) ++healed;
    int needed = 0;  // the last slot of each shared deck opens at its last threshold
    for (const auto& deck : table("DeckTable")) {
        const std::string text = deck["cardsNeeded"].get<std::string>();
        if (!text.empty()) needed = std::max(needed, std::stoi(text.substr(text.rfind(';') + 1)));
    }
    EXPECT_EQ(needed, 10);
    EXPECT_GE(stages, needed);
    EXPECT_GE(healed, needed);
}

}  // namespace
}  // namespace Norvane
