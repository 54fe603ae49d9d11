// The temple fair's allowances on the local server, its rules asked by name against the shipped
// sample data: the riddle tries and the fortune tickets run out (refused, nothing paid) and come
// back the next day; the prayers, free once a day and then for the record's price, end at the
// record's number of prayers.
#include "localserver/modules/TempleRules.h"

#include "localserver/LocalGameServer.h"
#include "localserver/LocalServerState.h"
#include "localserver/PaidItems.h"

#include "protocol/SprotoType/ActivityTempleData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "testkit/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace Norvane::TempleRules {
namespace {

using namespace SprotoType;

class TempleRulesTest : public ::testing::Test {
protected:
    testkit::TestWorld world;
    LocalGameServer server{LocalGameServer::Options{std::string(NORVANE_CONTENT_DIR) + "/Server"}};
    void SetUp() override { ASSERT_TRUE(server.Start()) << server.failure(); }

    // A rule asked as the server asks it; its refusal (0: none).
    template <class Rule, class Request>
    int Ask(Rule rule, const Request& request) {
        int result = 0;
        server.WithState([&](LocalServerState& state) {
            LocalServerCall call(server, state, -1, 0);
            rule(request, call);
            result = call.result();
        });
        return result;
    }
    int WrongAnswer() {
        PActivityTempleRiddleResult::request req;
        req.set_riddle_group(Record()->riddle_group());
        req.set_id((*Record()->riddle_data())[0]->id());
        req.set_result(2);
        return Ask(&AnswerRiddle, req);
    }
    std::shared_ptr<ActivityTempleData> Record() {
        std::shared_ptr<ActivityTempleData> record;
        server.WithState([&](LocalServerState& state) {
            LocalServerCall call(server, state, -1, 0);
            record = GetRecord({}, call).data();
        });
        return record;
    }
    struct Balances {
        long long diamonds, gold;
        bool operator==(const Balances&) const = default;
    };
    Balances Held() {
        return server.WithState([](LocalServerState& s) { return Balances{s.player->diamond(), s.player->gold()}; });
    }
    void NextDay() {
        server.WithState([&](LocalServerState& state) {
            LocalServerCall call(server, state, -1, 0);
            call.MoveTimeTo(call.now() + 86400);
        });
    }
};

TEST_F(TempleRulesTest, TheTriesAndTicketsRunOutAndComeBackWithTheDayAndThePrayersEndAtTheirNumber) {
    const auto sample = Record();
    ASSERT_EQ(sample->riddle_count(), 3);
    ASSERT_EQ(sample->signin_ticket(), 3);
    for (int i = 0; i < 3; ++i) ASSERT_EQ(WrongAnswer(), 0) << i;
    ASSERT_EQ(Record()->riddle_count(), 0);
    for (int i = 0; i < 3; ++i) ASSERT_EQ(Ask(&DrawStick, PActivityTempleSignIn::request{}), 0) << i;
    const Balances before = Held();
    EXPECT_EQ(WrongAnswer(), 3502) << "no try left";
    EXPECT_EQ(Ask(&DrawStick, PActivityTempleSignIn::request{}), 3509) << "no ticket left";
    EXPECT_EQ(Held(), before) << "refused: nothing paid";
    EXPECT_EQ(Record()->signin_data()->size(), 3u);

    NextDay();
    EXPECT_EQ(Record()->riddle_count(), 3);
    EXPECT_EQ(Record()->signin_ticket(), 3);
    EXPECT_EQ(WrongAnswer(), 0);

    // The free prayer, then lottery_consume diamonds each, up to lottery_num prayers; what the
    // prayers pay in diamonds comes back to the balance.
    server.WithState([](LocalServerState& s) { s.player->set_diamond(1000); });
    long long won = 0;
    for (int prayer = 1; prayer <= sample->lottery_num(); ++prayer) {
        int result = 0;
        server.WithState([&](LocalServerState& state) {
            LocalServerCall call(server, state, -1, 0);
            const auto reply = Pray(PActivityTempleLottery::request{}, call);
            result = call.result();
            if (reply.items())
                for (const auto& item : *reply.items())
                    if (item && item->item_id() == 1) won += item->count();
        });
        ASSERT_EQ(result, 0) << prayer;
    }
    const long long charged = (sample->lottery_num() - 1) * static_cast<long long>(sample->lottery_consume());
    EXPECT_EQ(Held().diamonds, 1000 - charged + won) << "one free prayer, then " << sample->lottery_consume() << " each";
    const Balances made = Held();
    EXPECT_EQ(Ask(&Pray, PActivityTempleLottery::request{}), 3504) << "every prayer made";
    EXPECT_EQ(Held(), made) << "refused: nothing charged";
    EXPECT_EQ(Record()->insurance_times(), sample->lottery_num());
}

// The fortune sticks' milestone: the seventh draw, on the third day of the day's three tickets,
// pays one of the prize whose icon the screen shows (signin_item, 自选礼盒), and only that draw.
TEST_F(TempleRulesTest, TheSeventhDrawPaysTheMilestonePrizeTheScreenShowsOnce) {
    const int prize = Record()->signin_item();
    ASSERT_EQ(prize, 130101);
    const auto held = [&] {
        return server.WithState([&](LocalServerState& state) {
            LocalServerCall call(server, state, -1, 0);
            return static_cast<long long>(HeldCount(call, prize));
        });
    };
    for (int draw = 1; draw <= 9; ++draw) {
        SCOPED_TRACE(draw);
        if (Record()->signin_ticket() == 0) NextDay();
        const long long before = held();
        PActivityTempleSignIn::response drawn;
        server.WithState([&](LocalServerState& state) {
            LocalServerCall call(server, state, -1, 0);
            drawn = DrawStick({}, call);
            ASSERT_EQ(call.result(), 0);
        });
        long long listed = 0;
        for (const auto& item : *drawn.items())
            if (item->item_id() == prize) listed += item->count();
        EXPECT_EQ(held() - before, draw == 7 ? 1 : 0);
        EXPECT_EQ(listed, draw == 7 ? 1 : 0) << "the prize box lists what is paid";
    }
}

}  // namespace
}  // namespace Norvane::TempleRules
