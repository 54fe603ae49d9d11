// The birthdays' rules on the local server, asked by name against the shipped sample data: whether
// the player is the character's lover is the player's couple state at each answer, and a claim
// pays the lover's reward to the lover and the normal one otherwise, as the screen shows it.
#include "localserver/modules/BirthdayRules.h"

#include "localserver/DirectRequests.h"
#include "localserver/LocalGameServer.h"
#include "localserver/LocalServerState.h"
#include "localserver/PaidItems.h"

#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/ChrBirthdayEachData.h"
#include "protocol/SprotoType/PFinishSPDialogs.h"
#include "protocol/SprotoType/PlayerData.h"
#include "testkit/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace Norvane::BirthdayRules {
namespace {

using namespace SprotoType;

constexpr int kEvent = 19001;  // the first character's birthday

TEST(BirthdayRulesTest, TheLoverIsTheCoupleStateNowAndTheClaimPaysItsReward) {
    struct Case {
        const char* name;
        int cpState;            // the first character's couple state when the player comes
        int chrCp;              // what the event's record then says
        long long diamonds;     // what the dialogue task pays (ActivityBirthdayTask 1900101)
        long long books;        // of 经验书
    } cases[] = {
        {"the lover (the sample player)", 1, 1, 120, 1},  // loverReward 20202
        {"after a break-up", 0, 0, 60, 3},                // normalReward 20201
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::TestWorld world;
        LocalGameServer server{LocalGameServer::Options{std::string(NORVANE_CONTENT_DIR) + "/Server"}};
        ASSERT_TRUE(server.Start()) << server.failure();
        server.WithState([&](LocalServerState& s) {
            for (const auto& chr : *s.player->characters())
                if (chr->id() == 1) chr->set_cp_state(c.cpState);
        });
        PGetActivityBirthdayTaskData::request fetch;
        fetch.set_id(kEvent);
        const auto record = AskDirectly<PGetActivityBirthdayTaskData>(server, fetch);
        ASSERT_EQ(record.result, 0);
        ASSERT_TRUE(record.reply.data() && record.reply.data()->chr_data());
        EXPECT_EQ(record.reply.data()->chr_data()->chr_cp(), c.chrCp);

        // The dialogue the screen plays (the lover's second, the normal first) watched, then claimed.
        PFinishSPDialogs::request watched;
        watched.set_id(c.chrCp > 0 ? 7102 : 7101);
        server.WithState([&](LocalServerState& state) {
            LocalServerCall call(server, state, -1, 0);
            WatchDialogue(call, watched);
        });
        const auto held = [&](int item) {
            return server.WithState([&](LocalServerState& state) {
                LocalServerCall call(server, state, -1, 0);
                return static_cast<long long>(HeldCount(call, item));
            });
        };
        const long long diamonds = held(1), books = held(999201);
        PGetBirthdayTaskReward::request claim;
        claim.set_id(1900101);
        ASSERT_EQ(AskDirectly<PGetBirthdayTaskReward>(server, claim).result, 0);
        EXPECT_EQ(held(1) - diamonds, c.diamonds);
        EXPECT_EQ(held(999201) - books, c.books);
    }
}

}  // namespace
}  // namespace Norvane::BirthdayRules
