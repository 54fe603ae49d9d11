// The requests of the client that the local server answers by the client's tables beyond the
// screens' everyday play, against the shipped sample data: a bag item decomposed into the Reward
// row its Item row names, a dream scene of the Eds table unlocked, and the testers' requests of
// the developer screen, each changing the record the next fetch answers. And every request the
// client can send has a handler: only those no screen sends are left to the server's refusal.
#include "localserver/DirectRequests.h"
#include "localserver/LocalGameServer.h"
#include "localserver/LocalServerState.h"
#include "localserver/PaidItems.h"

#include "protocol/Protocol.h"
#include "protocol/SprotoType/ArticleData.h"
#include "protocol/SprotoType/DandelionData.h"
#include "protocol/SprotoType/DateEventData.h"
#include "protocol/SprotoType/DetectiveNoteData.h"
#include "protocol/SprotoType/EDSData.h"
#include "protocol/SprotoType/EncounterData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/ItemDataOp.h"
#include "protocol/SprotoType/MainMapData.h"
#include "protocol/SprotoType/MainMapDateData.h"
#include "protocol/SprotoType/PActiveSevenDays.h"
#include "protocol/SprotoType/PAddSevenDaysOpenDays.h"
#include "protocol/SprotoType/PDandelionAddActive4Test.h"
#include "protocol/SprotoType/PDandelionReSign.h"
#include "protocol/SprotoType/PDandelionSubActiveDayTime4Test.h"
#include "protocol/SprotoType/PDecomposeItem.h"
#include "protocol/SprotoType/PGetArticles.h"
#include "protocol/SprotoType/PGetDandelionData.h"
#include "protocol/SprotoType/PDateEvent.h"
#include "protocol/SprotoType/PGetDateEvents.h"
#include "protocol/SprotoType/PGetDetetiveData.h"
#include "protocol/SprotoType/PGetEDS.h"
#include "protocol/SprotoType/PGetEncounterData.h"
#include "protocol/SprotoType/PGetMainMapData.h"
#include "protocol/SprotoType/PGetPackage.h"
#include "protocol/SprotoType/PGetSevenDaysData.h"
#include "protocol/SprotoType/PGetSignInCatData.h"
#include "protocol/SprotoType/PGetSignInCatReward.h"
#include "protocol/SprotoType/PTestAddSignInCatDay.h"
#include "protocol/SprotoType/PTestChangeDateEventId.h"
#include "protocol/SprotoType/PTestChangeDateEventTime.h"
#include "protocol/SprotoType/PTestUnclockEncounter.h"
#include "protocol/SprotoType/PTestUnlockAllDetectiveNoteItem.h"
#include "protocol/SprotoType/PTestUnlockArticle.h"
#include "protocol/SprotoType/PUnclockEDS.h"
#include "protocol/SprotoType/PlayerData.h"
#include "protocol/SprotoType/SevenDaysData.h"
#include "protocol/SprotoType/SignInCatData.h"
#include "testkit/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

namespace Norvane {
namespace {

using namespace SprotoType;

// Fixture that starts a local server on the sample folder and puts requests to it directly.
// GoogleTest builds a new fixture for each test, so each one has a server of its own. Held and
// Scene read the server's state, so that a test can compare it before and after a request. The ids
// and amounts expected below are those of the sample data, so a change there can break these
// tests. world is declared before server, so it is built first and destroyed last.
class ServerRequestsTest : public ::testing::Test {
protected:
    testkit::TestWorld world;
    LocalGameServer server{LocalGameServer::Options{std::string(NORVANE_CONTENT_DIR) + "/Server"}};
    // A failed ASSERT in SetUp makes GoogleTest skip the test body, so no test sends requests to a
    // server that did not start.
    void SetUp() override { ASSERT_TRUE(server.Start()) << server.failure(); }

    // The bag by item, with the balances as items 1 and 2.
    std::map<int, long long> Held() {
        // Copies the amounts out under WithState, so the returned map is a snapshot that later
        // requests don't change. Entries of the same item are added together: two entries with 3
        // and 4 of one item show as 7.
        return server.WithState([](LocalServerState& s) {
            std::map<int, long long> held{{1, s.player->diamond()}, {2, s.player->gold()}};
            for (const auto& item : *s.items)
                if (item) held[item->item_id()] += item->count();
            return held;
        });
    }
    std::shared_ptr<EDSData> Scene(int id) {
        // The list pointer is copied out of the temporary reply first. That keeps the list alive
        // through the loop, after the reply itself is gone.
        const auto scenes = AskDirectly<PGetEDS>(server, {}).reply.data();
        for (const auto& s : *scenes)
            if (s && s->id() == id) return s;
        return nullptr;
    }
};

// Tries the refusals first, so that one comparison of the holdings covers all of them, then
// decomposes entry 14 and checks both the holdings and the bag change reported in the reply.
TEST_F(ServerRequestsTest, ABagItemDecomposesIntoTheRewardRowItsItemRowNames) {
    // Entry 14 holds one 旧照片 (item 140001), whose resultDecompose is Reward row 14001: 200 gold.
    struct Case {
        const char* name;
        int uid;
        int count;
        // The exact result code expected, so a refusal for the wrong reason fails too.
        int result;
    } refused[] = {
        {"no such entry", 999, 1, 40},
        {"an item whose row names no decomposition (entry 1, item 120001)", 1, 1, 42},
        {"more than the entry holds", 14, 2, kNotEnough},
        {"no unit", 14, 0, kNotEnough},
    };
    // Taken once, ahead of every request: it serves the check after the refusals and is the base
    // of the expected holdings after the success.
    const auto before = Held();
    for (const Case& c : refused) {
        PDecomposeItem::request r;
        r.set_item_uid(c.uid);
        r.set_count(c.count);
        // EXPECT rather than ASSERT, so one wrong code does not hide the cases after it.
        EXPECT_EQ(AskDirectly<PDecomposeItem>(server, r).result, c.result) << c.name;
    }
    EXPECT_EQ(Held(), before) << "a refusal takes nothing";

    PDecomposeItem::request r;
    r.set_item_uid(14);
    r.set_count(1);
    const auto answer = AskDirectly<PDecomposeItem>(server, r);
    ASSERT_EQ(answer.result, 0);
    // The expected holdings are worked out from the snapshot: the item disappears, because the
    // entry held just one, and gold, kept under key 2, rises by 200 for the single unit. Comparing
    // whole maps also catches a change to some other item.
    auto expected = before;
    expected.erase(140001);
    expected[2] += 200;
    EXPECT_EQ(Held(), expected);
    ASSERT_TRUE(answer.reply.data());
    // This must be an ASSERT, since the next lines read the front of the list. Its size of 1 also
    // shows that the gold is not reported as a bag entry.
    ASSERT_EQ(answer.reply.data()->size(), 1u) << "the entry removed; gold goes to the balance";
    EXPECT_EQ(answer.reply.data()->front()->op(), -1);
    EXPECT_EQ(answer.reply.data()->front()->data()->item_uid(), 14);
}

// Asks for the same scene twice: the first request creates the record, the second succeeds without
// adding or charging anything. An id outside the table gets result 1.
TEST_F(ServerRequestsTest, ADreamSceneOfTheEdsTableIsUnlockedOnceAndAnUnknownOneIsRefused) {
    // Scene 202 (午后的旧唱片, character 2) has no record yet; 201 was played in the sample.
    ASSERT_EQ(Scene(202), nullptr);
    PUnclockEDS::request r;
    r.set_id(202);
    ASSERT_EQ(AskDirectly<PUnclockEDS>(server, r).result, 0);
    const auto scene = Scene(202);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->state(), 0) << "not yet played";
    EXPECT_EQ(scene->chr(), 2);

    // Taken between the two requests, so the comparison below covers the repeated unlock only.
    const auto held = Held();
    ASSERT_EQ(AskDirectly<PUnclockEDS>(server, r).result, 0);
    // The two records are 201 from the sample and 202 from the first request; a repeat that
    // appended again would give 3.
    EXPECT_EQ(AskDirectly<PGetEDS>(server, {}).reply.data()->size(), 2u) << "no second record";
    EXPECT_EQ(Held(), held) << "the table names no price";

    r.set_id(999);
    EXPECT_EQ(AskDirectly<PUnclockEDS>(server, r).result, 1);
}

// Runs a table of cases against one server: read a value through a normal fetch, send the tester's
// request, read the value again. The cases share state and run in order, so a new case must allow
// for what earlier ones changed.
TEST_F(ServerRequestsTest, TheTestersRequestsChangeTheRecordsTheScreensFetch) {
    // What a fetch shows, as one number, before and after each request.
    struct Case {
        const char* name;
        std::function<int(LocalGameServer&)> ask;    // the result of the request
        // Called both before and after the request, so it must only fetch and change nothing.
        std::function<long long(LocalGameServer&)> seen;
        long long before;
        long long after;
    };
    // The lambda has no declared return type, so both returns must have the same one. That is why
    // the fallback is an empty shared_ptr of the record type and not a plain nullptr.
    auto dandelion = [](LocalGameServer& s, int chr) {
        const auto records = AskDirectly<PGetDandelionData>(s, {}).reply.data();
        for (const auto& d : *records)
            if (d->chr() == chr) return d;
        return std::shared_ptr<DandelionData>();
    };
    // Here the return type is written out because the two returns differ, a long long and an int.
    // The fallback -2 keeps a card without a record apart from a locked one, whose state is -1.
    auto article = [](LocalGameServer& s, int id) -> long long {
        const auto cards = AskDirectly<PGetArticles>(s, {}).reply.data();
        for (const auto& a : *cards)
            if (a->id() == id) return static_cast<long long>(a->state());
        return -2;  // no record
    };
    // Finds character 1's booking by its type and state, not by its row id, because the row id is
    // what the second case changes.
    auto booked = [](LocalGameServer& s) {
        PGetDateEvents::request r;
        r.set_chr(1);
        const auto dates = AskDirectly<PGetDateEvents>(s, r).reply.data();
        for (const auto& e : *dates)
            if (e->event_type() == 4 && e->event_state() == 1) return e;
        return std::shared_ptr<DateEventData>();
    };
    // The lambdas with [&] refer to the helpers above, which live as long as this table does.
    const Case cases[] = {
        {"the booked coffee moved to another time",
         [](LocalGameServer& s) {
             PTestChangeDateEventTime::request r;
             // Any other time than the one booked below would do; the main map's date must then
             // show it.
             r.set_event_time(1800000000);
             return AskDirectly<PTestChangeDateEventTime>(s, r).result;
         },
         [&](LocalGameServer& s) { return AskDirectly<PGetMainMapData>(s, {}).reply.data()->date_data()->date_dt(); },
         1799128800, 1800000000},
        {"the booked coffee made the walk in the park (a DateEvent row of its character)",
         [](LocalGameServer& s) {
             PTestChangeDateEventId::request r;
             // Row 101 belongs to character 1, like the booked row 103. A row of another character
             // is tried in the refusal test below.
             r.set_event_data_id(101);
             return AskDirectly<PTestChangeDateEventId>(s, r).result;
         },
         [&](LocalGameServer& s) { return booked(s)->event_data_id(); }, 103, 101},
        {"character 2's encounter opened",
         [](LocalGameServer& s) {
             PTestUnclockEncounter::request r;
             r.set_chr(2);
             return AskDirectly<PTestUnclockEncounter>(s, r).result;
         },
         [](LocalGameServer& s) {
             const auto encounters = AskDirectly<PGetEncounterData>(s, {}).reply.data();
             for (const auto& e : *encounters)
                 if (e->chr() == 2) return static_cast<long long>(e->state());
             // Written as -1LL because the return type is deduced and must match the long long
             // returned in the loop. It differs from both expected values, so a missing record
             // fails the case.
             return -1LL;
         },
         0, 1},
        {"a locked card unlocked",
         [](LocalGameServer& s) {
             PTestUnlockArticle::request r;
             // Card 3102 has a record in the locked state -1, so this case covers changing an
             // existing record; the next one, card 3103, covers adding one.
             r.set_article_id(3102);
             return AskDirectly<PTestUnlockArticle>(s, r).result;
         },
         [&](LocalGameServer& s) { return article(s, 3102); }, -1, 0},
        {"a card without record unlocked",
         [](LocalGameServer& s) {
             PTestUnlockArticle::request r;
             r.set_article_id(3103);
             return AskDirectly<PTestUnlockArticle>(s, r).result;
         },
         [&](LocalGameServer& s) { return article(s, 3103); }, -2, 0},
        {"every clue of the DetectiveNode table found",
         [](LocalGameServer& s) { return AskDirectly<PTestUnlockAllDetectiveNoteItem>(s, {}).result; },
         [](LocalGameServer& s) {
             // Counts the clues found: 4 in the sample, 9 after the request. Adding a row to the
             // table changes the second number.
             return static_cast<long long>(AskDirectly<PGetDetetiveData>(s, {}).reply.data()->note_item_data()->size());
         },
         4, 9},
        {"the login cat's next day claimable",
         [](LocalGameServer& s) { return AskDirectly<PTestAddSignInCatDay>(s, {}).result; },
         [](LocalGameServer& s) { return static_cast<long long>(AskDirectly<PGetSignInCatData>(s, {}).reply.data()->state()); },
         0, 1},
        {"one more of the seven days open",
         [](LocalGameServer& s) { return AskDirectly<PAddSevenDaysOpenDays>(s, {}).result; },
         [](LocalGameServer& s) { return static_cast<long long>(AskDirectly<PGetSevenDaysData>(s, {}).reply.data()->open_days()); },
         3, 4},
        {"a signed dandelion day more for character 3",
         [](LocalGameServer& s) {
             PDandelionAddActive4Test::request r;
             r.set_chr(3);
             return AskDirectly<PDandelionAddActive4Test>(s, r).result;
         },
         [&](LocalGameServer& s) { return static_cast<long long>(dandelion(s, 3)->dandelion_a()); }, 0, 1},
        {"yesterday's dandelion day of character 2 missed: its re-sign offered",
         [](LocalGameServer& s) {
             PDandelionSubActiveDayTime4Test::request r;
             // Character 2 is used again after the loop, where the re-sign offered here is taken.
             r.set_chr(2);
             return AskDirectly<PDandelionSubActiveDayTime4Test>(s, r).result;
         },
         [&](LocalGameServer& s) { return static_cast<long long>(dandelion(s, 2)->dandelion_d()); }, 0, 1},
    };
    // The coffee of 5 January 2027, 14:00, booked for the cases that change a booking.
    PDateEvent::request coffee;
    // This booking has to exist before the loop, as the first two cases read it. Row 103 and time
    // 1799128800 are their expected starting values, so the three places must change together. The
    // time is 06:00 UTC, which is 14:00 at UTC+8.
    coffee.set_chr(1);
    coffee.set_event_data_id(103);
    coffee.set_event_time(1799128800);
    ASSERT_EQ(AskDirectly<PDateEvent>(server, coffee).result, 0);
    for (const Case& c : cases) {
        // Checking the starting value first shows that the request made the change, and not that
        // the sample already held the final value.
        EXPECT_EQ(c.seen(server), c.before) << c.name;
        EXPECT_EQ(c.ask(server), 0) << c.name;
        EXPECT_EQ(c.seen(server), c.after) << c.name;
    }

    // What the testers changed plays on: the offered re-sign is taken, the cat's day is claimed.
    PDandelionReSign::request resign;
    // Both requests below depend on cases of the loop: the re-sign on the missed day of character
    // 2, the reward on the cat's state having become 1.
    resign.set_chr(2);
    EXPECT_EQ(AskDirectly<PDandelionReSign>(server, resign).result, 0);
    EXPECT_EQ(AskDirectly<PGetSignInCatReward>(server, {}).result, 0);
}

// Sends tester's requests that have no record or row to act on, or an unusable value. Only a
// result other than 0 is required, so the codes themselves may change.
TEST_F(ServerRequestsTest, ATestersRequestWithNothingToChangeIsRefusedAndChangesNothing) {
    PTestUnclockEncounter::request encounter;
    encounter.set_chr(3);  // no encounter record
    EXPECT_NE(AskDirectly<PTestUnclockEncounter>(server, encounter).result, 0);
    PTestUnlockArticle::request article;
    article.set_article_id(9999);
    EXPECT_NE(AskDirectly<PTestUnlockArticle>(server, article).result, 0);
    PTestChangeDateEventId::request other;
    other.set_event_data_id(201);  // a row of character 2, who has no booked date
    EXPECT_NE(AskDirectly<PTestChangeDateEventId>(server, other).result, 0);
    PTestChangeDateEventTime::request noTime;
    // The new time is 0 and this test's server has no booking either; the main map check below
    // confirms that the request created none.
    noTime.set_event_time(0);
    EXPECT_NE(AskDirectly<PTestChangeDateEventTime>(server, noTime).result, 0);
    EXPECT_EQ(AskDirectly<PGetMainMapData>(server, {}).reply.data()->date_data()->date_scene_id(), -1) << "nothing booked";
    PDandelionAddActive4Test::request dandelion;
    dandelion.set_chr(9);
    EXPECT_NE(AskDirectly<PDandelionAddActive4Test>(server, dandelion).result, 0);

    // The seven days open to the last one, and then no further.
    for (int day = 3; day < 7; ++day) ASSERT_EQ(AskDirectly<PAddSevenDaysOpenDays>(server, {}).result, 0);
    // The sample starts with 3 open days. The loop's four requests, for day 3 to 6, bring it to 7,
    // so this fifth one must be refused and leave 7 in place.
    EXPECT_NE(AskDirectly<PAddSevenDaysOpenDays>(server, {}).result, 0);
    EXPECT_EQ(AskDirectly<PGetSevenDaysData>(server, {}).reply.data()->open_days(), 7);

    // Seven days that have ended open again from today.
    server.clock().Set(2082758400 + 86400);
    ASSERT_EQ(AskDirectly<PActiveSevenDays>(server, {}).result, 0);
    // The clock was moved forward before the request, so an end time counted from the old date
    // would not pass.
    EXPECT_GT(AskDirectly<PGetSevenDaysData>(server, {}).reply.data()->end_time(), server.clock().Now());
}

// Sorts each client request into one of three groups: answered by the server itself, refused on
// purpose, or handled by a module. A request newly added to the protocol fails here until it gets
// a handler or a place on a list.
TEST_F(ServerRequestsTest, EveryRequestAScreenSendsHasAHandler) {
    // The client registers these and no screen or service of it sends them, or (the activity
    // data deleted) the server keeps nothing it could delete: they are refused as unknown.
    const std::set<std::string> refused{
        "PBuyActivitySnowGoods", "PBuyShopGoods",          "PCheckNewEnding",       "PFinishSevenDaysTask",
        "PFinishShareGarageKit", "PGetActivityEffectValue", "PGetShareChangeQuestion", "PGetShareQuestion",
        "PGetSnowData",          "PGetSnowTaskReward",      "PGetTaskCardReward",    "PRecharge",
        "PSendGreetCard",        "PSnowBall",               "PSnowman",              "PTest4DelActivityData",
        "PTest4FinishToGroup",   "PTest4PerfectArticle",    "PTestRandomGroup",      "PTestServerEmitEvent",
        "PTestTopUpSuccess",     "Handshake",               "Quit",                  "vexo1",
    };
    // Answered by the server itself, ahead of the modules (the login's cipher).
    const std::set<std::string> builtIn{"PGetCipher"};
    for (const sproto::ProtocolEntry& p : Protocol::Instance().entries()) {
        // Push entries are skipped, as they go from the server to the client and need no handler
        // here.
        if (p.push || builtIn.contains(p.name)) continue;
        // The list is checked in both directions: a name on it must have no handler, so an entry
        // left behind after its handler was written fails the test.
        if (refused.contains(p.name))
            EXPECT_FALSE(server.HandlerOf(p.tag)) << p.name << " has a handler now: take it off the list";
        else
            EXPECT_TRUE(server.HandlerOf(p.tag)) << p.name << " (" << p.tag << ") has no handler";
    }
}

}  // namespace
}  // namespace Norvane
