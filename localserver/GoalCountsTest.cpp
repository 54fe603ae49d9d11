// The goal board's goals as the local server counts them, against the shipped sample data and the
// client's TaskCard table: the act a goal asks for, done with its character, completes it; the
// same act with another character, or another act, does not; a resonance goal handed out with a
// level is done at once when the resonance is already there; the last level's outfit goal counts a
// whole suit collected, its battle goal a card battle played to its end, won or lost.
#include "localserver/DirectRequests.h"
#include "localserver/LocalGameServer.h"
#include "localserver/LocalServerState.h"

#include "protocol/SprotoType/ArticleDataReq.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/PBuyGoods.h"
#include "protocol/SprotoType/PCardPurification.h"
#include "protocol/SprotoType/PDHGoldGame.h"
#include "protocol/SprotoType/PFinishArticle.h"
#include "protocol/SprotoType/PFinishDialogs.h"
#include "protocol/SprotoType/PGetLevelUpReward.h"
#include "protocol/SprotoType/PGetTaskCardDatas.h"
#include "protocol/SprotoType/PSendGift.h"
#include "protocol/SprotoType/PlayerData.h"
#include "protocol/SprotoType/TaskCardData.h"
#include "testkit/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

namespace Norvane {
namespace {

using namespace SprotoType;

class GoalCountsTest : public ::testing::Test {
protected:
    testkit::TestWorld world;
    LocalGameServer server{LocalGameServer::Options{std::string(NORVANE_CONTENT_DIR) + "/Server"}};
    void SetUp() override { ASSERT_TRUE(server.Start()) << server.failure(); }

    // The states of the player's goals, by task id, as the next login fetch answers them.
    std::map<int, int> Goals() {
        std::map<int, int> states;
        const auto reply = AskDirectly<PGetTaskCardDatas>(server, {}).reply;
        if (reply.data())
            for (const auto& task : *reply.data())
                if (task) states[task->id()] = task->state();
        return states;
    }
    // The records the fetch answers are the server's own.
    void SetGoal(int id, int state) {
        const auto tasks = AskDirectly<PGetTaskCardDatas>(server, {}).reply.data();
        server.WithState([&](LocalServerState&) {
            for (const auto& task : *tasks)
                if (task->id() == id) task->set_state(state);
        });
    }
    int Gift(int chr, int item) {
        PSendGift::request r;
        r.set_chr(chr);
        r.set_item_id(item);
        return AskDirectly<PSendGift>(server, r).result;
    }
};

TEST_F(GoalCountsTest, AnActCompletesTheOpenGoalOfItsKindAndCharacterOnly) {
    // Level 2 of the sample: the date goal (103) is done, the gift to Tavin (104) is open.
    ASSERT_EQ(Goals(), (std::map<int, int>{{101, 1}, {102, 1}, {103, 1}, {104, 0}}));
    struct Case {
        const char* name;
        std::function<int()> act;  // the result of the act
        int goal104;               // the gift goal afterwards
    } cases[] = {
        {"a gift to Quen", [&] { return Gift(2, 170001); }, 0},
        {"a chat with Tavin", [&] {
             PFinishDialogs::request r;
             r.set_id(1001);
             r.set_uuid(10011);
             return AskDirectly<PFinishDialogs>(server, r).result;
         }, 0},
        {"a gift to Tavin", [&] { return Gift(1, 170001); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.act(), 0);
        EXPECT_EQ(Goals().at(104), c.goal104);
    }

    // The chat goal of level 1, were it open, counts a chat with Tavin.
    SetGoal(101, 0);
    PFinishDialogs::request chat;
    chat.set_id(1005);
    chat.set_uuid(10051);
    ASSERT_EQ(AskDirectly<PFinishDialogs>(server, chat).result, 0);
    EXPECT_EQ(Goals().at(101), 1);
}

TEST_F(GoalCountsTest, TheNextLevelsGoalsCountTheResonanceAlreadyThereAndReadingsThatFollow) {
    ASSERT_EQ(Gift(1, 170001), 0);
    server.WithState([](LocalServerState& s) {
        for (auto& c : *s.player->characters())
            if (c->id() == 1) c->set_rp(150);
    });
    ASSERT_EQ(AskDirectly<PGetLevelUpReward>(server, {}).result, 0);
    auto goals = Goals();
    EXPECT_EQ(goals.at(105), 1) << "Tavin's resonance is at 150 already";
    EXPECT_EQ(goals.at(106), 0);

    // Any card read to its end is a deep dive.
    PFinishArticle::request read;
    auto card = std::make_shared<ArticleDataReq>();
    card->set_id(3201);
    read.set_data(card);
    ASSERT_EQ(AskDirectly<PFinishArticle>(server, read).result, 0);
    EXPECT_EQ(Goals().at(106), 1);
}

TEST_F(GoalCountsTest, TheLastLevelsGoalsCountASuitCollectedAndABattlePlayedToItsEnd) {
    // To level 4, whose goals are 107 "收集一套服装" and 108 "完成一次卡牌对战".
    ASSERT_EQ(Gift(1, 170001), 0);
    server.WithState([](LocalServerState& s) {
        for (auto& c : *s.player->characters())
            if (c->id() == 1) c->set_rp(150);
    });
    ASSERT_EQ(AskDirectly<PGetLevelUpReward>(server, {}).result, 0);
    PFinishArticle::request read;
    auto card = std::make_shared<ArticleDataReq>();
    card->set_id(3201);
    read.set_data(card);
    ASSERT_EQ(AskDirectly<PFinishArticle>(server, read).result, 0);
    ASSERT_EQ(AskDirectly<PGetLevelUpReward>(server, {}).result, 0);
    ASSERT_EQ(Goals().at(107), 0);
    ASSERT_EQ(Goals().at(108), 0);
    const auto buy = [&](int idx) {
        PBuyGoods::request r;
        r.set_shop_type(1);
        r.set_idx(idx);
        r.set_num(1);
        return AskDirectly<PBuyGoods>(server, r).result;
    };
    const auto cognize = [&](int stage, int cards) {
        PDHGoldGame::request r;
        r.set_mission_id(stage);
        r.set_card_num(cards);
        return AskDirectly<PDHGoldGame>(server, r).result;
    };
    const auto heal = [&](int stage, int result) {
        PCardPurification::request r;
        r.set_mission_id(stage);
        r.set_result(result);
        return AskDirectly<PCardPurification>(server, r).result;
    };
    struct Case {
        const char* name;
        std::function<int()> act;
        bool refused;
        int goal107, goal108;  // afterwards
    } cases[] = {
        {"an outfit owned already (晨光衬衫)", [&] { return buy(2); }, true, 0, 0},
        {"a quick finish of a stage not cleared perfectly", [&] { return cognize(202, 999); }, true, 0, 0},
        {"a suit bought (白色卫衣)", [&] { return buy(3); }, false, 1, 0},
        {"a Cognize battle lost", [&] { return cognize(201, 0); }, false, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.act() != 0, c.refused);
        const auto goals = Goals();
        EXPECT_EQ(goals.at(107), c.goal107);
        EXPECT_EQ(goals.at(108), c.goal108);
    }
    // A healing lost is a battle played as well.
    SetGoal(108, 0);
    ASSERT_EQ(heal(102, 0), 0);
    EXPECT_EQ(Goals().at(108), 1);
}

}  // namespace
}  // namespace Norvane
