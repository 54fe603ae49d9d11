// The limits the client's screens state are the local server's limits: the card battle's plays of
// the day ("今日剩余次数"), the make-up sign-ins of a day, the goal board's last level, a task claimed
// once, a couple's nickname once in the days the rename screen names, and the cups of the coffee
// house while its buff is held. Played against the shipped sample data and the client's tables.
#include "localserver/DirectRequests.h"
#include "localserver/LocalGameServer.h"
#include "localserver/LocalServerState.h"
#include "localserver/PaidItems.h"

#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/DeepHypnosisData.h"
#include "protocol/SprotoType/GoldAndEXPEachData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PChangeCpNickName.h"
#include "protocol/SprotoType/PDHBuyGameNum.h"
#include "protocol/SprotoType/PDHEXPdGame.h"
#include "protocol/SprotoType/PDHGoldGame.h"
#include "protocol/SprotoType/PGetDeepHypnosisData.h"
#include "protocol/SprotoType/PGetLevelUpReward.h"
#include "protocol/SprotoType/PGetSignInDailyReward.h"
#include "protocol/SprotoType/PGetTaskRewards.h"
#include "protocol/SprotoType/PlayerData.h"
#include "protocol/SprotoType/SignInData.h"
#include "protocol/SprotoType/PGetSignInData.h"
#include "testkit/TempDir.h"
#include "testkit/TestWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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

class LimitsTest : public ::testing::Test {
protected:
    testkit::TestWorld world;
    LocalGameServer server{LocalGameServer::Options{kContent + "/Server"}};
    void SetUp() override { ASSERT_TRUE(server.Start()) << server.failure(); }

    int CognizePlaysLeft() { return AskDirectly<PGetDeepHypnosisData>(server, {}).reply.data()->gold_data()->day_num(); }

    DirectAnswer<PDHGoldGame> Cognize(int mission, int cardsWon) {
        PDHGoldGame::request r;
        r.set_mission_id(mission);
        r.set_card_num(cardsWon);
        return AskDirectly<PDHGoldGame>(server, r);
    }
};

TEST_F(LimitsTest, EveryWonBattleTakesOneOfTheDaysPlaysAndOnlyAWinPays) {
    const int plays = CognizePlaysLeft();
    ASSERT_GE(plays, 2);
    const int gold = server.WithState([](LocalServerState& s) { return s.player->gold(); });
    // A lost play (no card of the stage beaten): a loss answered, nothing paid, and no play
    // taken, as the settlement says ("本次挑战不消耗次数").
    const auto lost = Cognize(201, 0);
    EXPECT_EQ(lost.result, 0);
    EXPECT_EQ(lost.reply.status(), 0);
    EXPECT_TRUE(!lost.reply.items() || lost.reply.items()->empty());
    EXPECT_EQ(CognizePlaysLeft(), plays);
    EXPECT_EQ(server.WithState([](LocalServerState& s) { return s.player->gold(); }), gold);
    // A quick finish only of a stage cleared perfectly (mopup 1): 202 was not.
    EXPECT_EQ(Cognize(202, 999).result, 1804);
    EXPECT_EQ(CognizePlaysLeft(), plays) << "a refused finish takes no play";
    // The wins take the plays, then the day's plays are used up and a play is refused, a lost
    // one too.
    for (int left = plays; left > 0; --left) EXPECT_EQ(Cognize(201, 2).reply.status(), 1);
    EXPECT_EQ(CognizePlaysLeft(), 0);
    EXPECT_EQ(Cognize(201, 2).result, 1802);
    EXPECT_EQ(Cognize(201, 0).result, 1802);
    // Bought plays can be played.
    PDHBuyGameNum::request buy;
    buy.set_g_type(1);
    ASSERT_EQ(AskDirectly<PDHBuyGameNum>(server, buy).result, 0);
    EXPECT_EQ(CognizePlaysLeft(), 1);
    EXPECT_EQ(Cognize(201, 2).result, 0);
    // A stage of another mode is not a Cognize play.
    PDHEXPdGame::request memory;
    memory.set_mission_id(201);
    memory.set_card_num(2);
    EXPECT_EQ(AskDirectly<PDHEXPdGame>(server, memory).result, 1803);
}

TEST_F(LimitsTest, ClaimsCloseOnceTakenAndTheGoalBoardStopsAtItsLastLevel) {
    PGetTaskRewards::request task;
    task.set_task_id(1);
    EXPECT_EQ(AskDirectly<PGetTaskRewards>(server, task).result, 0);
    EXPECT_EQ(AskDirectly<PGetTaskRewards>(server, task).result, 1805) << "claimed";
    task.set_task_id(2);
    EXPECT_EQ(AskDirectly<PGetTaskRewards>(server, task).result, 1805) << "not done";

    // The last level (its TaskLevel row shows no reward): no claim, the level stays.
    server.WithState([](LocalServerState& s) { s.player->set_level(4); });
    const auto before = server.WithState([](LocalServerState& s) { return std::make_pair(s.player->diamond(), s.player->gold()); });
    EXPECT_EQ(AskDirectly<PGetLevelUpReward>(server, {}).result, 4);
    EXPECT_EQ(server.WithState([](LocalServerState& s) { return s.player->level(); }), 4);
    EXPECT_EQ(server.WithState([](LocalServerState& s) { return std::make_pair(s.player->diamond(), s.player->gold()); }), before);
    // A level whose goals are not all done (104 of level 2 is open).
    server.WithState([](LocalServerState& s) { s.player->set_level(2); });
    EXPECT_EQ(AskDirectly<PGetLevelUpReward>(server, {}).result, 3);
}

TEST_F(LimitsTest, MakeUpSignInsAreForMissedDaysAndAsManyADayAsThePricesAllow) {
    struct Case {
        const char* name;
        int day;
        int patch;
        int result;
    } cases[] = {
        {"today's day as a make-up", 3005, 1, 2802},
        {"a later day", 3006, 0, 2802},
        {"a missed day, signed for free", 3004, 0, 2802},
        {"a day signed already", 3001, 1, 2801},
        {"a missed day, made up", 3004, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PGetSignInDailyReward::request r;
        r.set_id(c.day);
        r.set_patch_signin(c.patch);
        EXPECT_EQ(AskDirectly<PGetSignInDailyReward>(server, r).result, c.result);
    }
    // The prices of a player without a monthly card allow three a day (the SignInComsume rows
    // without needMC), each at its price; the fourth is refused whatever the diamonds.
    const auto signIn = AskDirectly<PGetSignInData>(server, {}).reply.data();  // the server's own record
    server.WithState([&](LocalServerState& s) {
        signIn->set_day_of_month(9);
        s.player->set_diamond(1000);
    });
    for (int day : {3006, 3007}) {
        PGetSignInDailyReward::request r;
        r.set_id(day);
        r.set_patch_signin(1);
        EXPECT_EQ(AskDirectly<PGetSignInDailyReward>(server, r).result, 0) << day;
    }
    // The second's and the third's prices taken, and the days' rewards paid (their diamonds
    // come first in the Reward rows: "1&100", "1&50;2&1000").
    const auto diamondsOfDay = [](int day) {
        const std::string items = TableRow("RewardTable", TableRow("SignInTable", day).value("reward", 0)).value("itemList", std::string());
        return items.rfind("1&", 0) == 0 ? std::stoi(items.substr(2)) : 0;
    };
    EXPECT_EQ(server.WithState([](LocalServerState& s) { return s.player->diamond(); }),
              1000 - TableRow("SignInComsumeTable", 2).value("comsume", 0) - TableRow("SignInComsumeTable", 3).value("comsume", 0) +
                  diamondsOfDay(3006) + diamondsOfDay(3007));
    PGetSignInDailyReward::request fourth;
    fourth.set_id(3008);
    fourth.set_patch_signin(1);
    EXPECT_EQ(AskDirectly<PGetSignInDailyReward>(server, fourth).result, 2803);
    EXPECT_EQ(signIn->today_patch_times(), 3);
}

TEST_F(LimitsTest, ACouplesNicknameChangesOnceInTheDaysOfTheRenameScreen) {
    PChangeCpNickName::request rename;
    rename.set_chr(1);
    rename.set_nick_name("阿夜");
    EXPECT_EQ(AskDirectly<PChangeCpNickName>(server, rename).result, 0);
    rename.set_nick_name("小夜");
    EXPECT_EQ(AskDirectly<PChangeCpNickName>(server, rename).result, 155) << "昵称最多100天修改一次";
    EXPECT_EQ(server.WithState([](LocalServerState& s) { return (*s.player->characters())[0]->cp_nickname(); }), "阿夜");
    rename.set_chr(2);
    EXPECT_EQ(AskDirectly<PChangeCpNickName>(server, rename).result, 0) << "another character's name is its own";
}

}  // namespace
}  // namespace Norvane
