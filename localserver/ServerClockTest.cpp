// The local server runs on the game's clock: its time moves with the clock it follows and never
// runs back, its days turn at midnight of the server's zone, and what each module keeps for a
// day or a while (the day's counts, cool-downs, recovery) follows that time. The modules' state
// goes in and comes out through the player's store, as a later run would read it.
#include "localserver/ServerClock.h"

#include "core/time/ServerCalendar.h"
#include "engine/Clock.h"
#include "engine/Preferences.h"
#include "localserver/LocalGameServer.h"
#include "localserver/LocalServerStore.h"
#include "localserver/RawClientTestSupport.h"
#include "protocol/SprotoType/ActivityNewYearData.h"
#include "protocol/SprotoType/CardLotteryData.h"
#include "protocol/SprotoType/ChrQuestionnaire.h"
#include "protocol/SprotoType/ChrQuestionnaireDetail.h"
#include "protocol/SprotoType/PHeartbeatReq.h"
#include "protocol/SprotoType/PReadArticle.h"
#include "protocol/SprotoType/PTestEmitEvent.h"
#include "protocol/SprotoType/PUpdateActivityNewYearData.h"
#include "protocol/SprotoType/PUpdateCardLotteryData.h"
#include "protocol/SprotoType/PUpdatePlayerData.h"
#include "protocol/SprotoType/PUpdateQuestionShare.h"
#include "protocol/SprotoType/PUpdateRoomGoodsData.h"
#include "protocol/SprotoType/PUpdateShopData.h"
#include "protocol/SprotoType/PUpdateSignInData.h"
#include "protocol/SprotoType/PlayerData.h"
#include "protocol/SprotoType/RoomGoodsData.h"
#include "protocol/SprotoType/ShopData.h"
#include "protocol/SprotoType/SignInData.h"
#include "testkit/TempDir.h"
#include "testkit/TestWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace Norvane {
namespace {

using nlohmann::json;

const std::string kShippedData = std::string(NORVANE_CONTENT_DIR) + "/Server";
// 2026-12-05 12:00:00 in the server's zone (UTC+8).
constexpr std::int64_t kStart = 1796443200;
constexpr std::int64_t kDay = ServerCalendar::DaySeconds;

TEST(ServerClockTest, FollowsTheGameClockFromTheTimeReachedAndNeverRunsBack) {
    Engine::ManualClock game;
    game.Advance(1000);  // the clock was running before the server followed it
    ServerClock clock;
    clock.Set(kStart);
    clock.Follow(&game);
    EXPECT_EQ(clock.Now(), kStart);
    game.Advance(300.75);
    EXPECT_EQ(clock.Now(), kStart + 300);

    // Between two clocks (a new world's starts at 0) the time stands still, then goes on.
    clock.Pause();
    Engine::ManualClock next;
    EXPECT_EQ(clock.Now(), kStart + 300);
    clock.Follow(&next);
    next.Advance(10);
    EXPECT_EQ(clock.Now(), kStart + 310);

    // A stored time: an earlier one changes nothing, a later one is where the time goes on.
    EXPECT_EQ(clock.NotBefore(kStart), kStart + 310);
    EXPECT_EQ(clock.NotBefore(kStart + kDay), kStart + kDay);
    next.Advance(1);
    EXPECT_EQ(clock.Now(), kStart + kDay + 1);
}

// A text of the shipped sample data.
json Sample(const std::string& file) {
    std::ifstream in(kShippedData + "/" + file);
    std::stringstream text;
    text << in.rdbuf();
    return json::parse(text.str());
}

// A server on the game clock `game`, started at kStart on a store of its own, and a client.
class ServerDaysTest : public ::testing::Test {
public:
    testkit::TestWorld world;  // captures the log
    testkit::TempDir folder{"norvane-server-days"};
    std::string file = (folder.path() / LocalServerStore::kFileName).string();
    Engine::ManualClock game;
    std::unique_ptr<LocalGameServer> server;
    std::unique_ptr<RawClient> client;
    std::int64_t session = 0;
    std::vector<RawClient::Packet> pushes;

    void TearDown() override {
        client.reset();
        if (server) server->clock().Pause();
    }

    // Stored documents (module/<Name> or player) written before the start, as an earlier run
    // would have left them.
    void Store(const std::map<std::string, json>& documents) {
        Engine::PreferencesStore store(file);
        for (const auto& [key, doc] : documents) ASSERT_TRUE(store.SetString(key, doc.dump()));
    }

    void Start(std::int64_t at = kStart) {
        server = std::make_unique<LocalGameServer>(LocalGameServer::Options{kShippedData, file});
        server->clock().Set(at);
        server->clock().Follow(&game);
        ASSERT_TRUE(server->Start()) << server->failure();
        client = std::make_unique<RawClient>(server->gamePort());
    }

    // Sends a request and reads up to its reply, keeping the pushes that came before it; then the
    // pushes the call made after it, which follow at once.
    RawClient::Packet Ask(int tag, const sproto::Record* record) {
        const std::int64_t mine = ++session;
        client->Send(tag, mine, record);
        RawClient::Packet reply;
        for (;;) {
            auto p = client->Read();
            if (!p) {
                ADD_FAILURE() << "no reply to tag " << tag;
                return {};
            }
            if (p->header.HasType()) pushes.push_back(*p);
            else if (p->header.session() == mine) {
                reply = *p;
                break;
            }
        }
        // A heartbeat has no push of its own: what follows up to its reply are this call's pushes.
        const std::int64_t fence = ++session;
        client->Send(Protocol::PHeartbeatReq::Tag, fence, nullptr);
        for (auto p = client->Read(); p; p = client->Read()) {
            if (p->header.HasType()) pushes.push_back(*p);
            else if (p->header.session() == fence) break;
        }
        return reply;
    }

    std::int64_t Heartbeat() {
        auto reply = Ask(Protocol::PHeartbeatReq::Tag, nullptr);
        return reply.record ? static_cast<const SprotoType::PHeartbeatReq::response&>(*reply.record).time() : -1;
    }

    // The pushes of protocol P received so far.
    template <class P>
    std::vector<std::shared_ptr<const typename P::request>> Pushed() {
        std::vector<std::shared_ptr<const typename P::request>> out;
        for (const auto& p : pushes)
            if (p.header.type() == P::Tag) out.push_back(std::static_pointer_cast<const typename P::request>(p.record));
        return out;
    }

    // The stored document of a key, once the server has stopped.
    json Stored(const std::string& key) {
        client.reset();
        server->Stop();
        Engine::PreferencesStore store(file);
        return json::parse(store.GetString(key), nullptr, false);
    }
};

TEST_F(ServerDaysTest, TheHeartbeatCarriesTheServersTimeWhichMovesWithTheGameClockOnly) {
    Start();
    EXPECT_EQ(Heartbeat(), kStart);
    game.Advance(300);
    EXPECT_EQ(Heartbeat(), kStart + 300) << "a step of five minutes is five minutes of the server's";
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    EXPECT_EQ(Heartbeat(), kStart + 300) << "real time that passed is not the game's";
}

TEST_F(ServerDaysTest, TheTurnOfADayResetsWhatEachModuleCountsPerDay) {
    // Each case: a stored document whose daily values are spent, and where they must be after
    // the night (a JSON pointer into the stored document and the value the day starts with).
    struct Case {
        const char* name;
        const char* key;
        json document;
        const char* pointer;
        json spent;
        json renewed;
    };
    json signIn = Sample("Events/signin.json");
    signIn["today_patch_times"] = 2;
    json cat = Sample("Events/signincat.json");
    json battle = Sample("Battle/state.json");
    battle["gold_data"]["day_num"] = 0;
    battle["dream_data"]["day_buy_num"] = 0;
    json lottery = Sample("Lottery/record.json");
    lottery["left_refresh_count"] = 0;
    json times = Sample("Lottery/times.json");
    times[0]["single_times"] = 0;
    json player = Sample("player.json");
    player["recover_hp_times"] = 4;
    json shop = Sample("Store/shop.json");
    shop["manual_refresh_count"] = 2;
    json cafe = Sample("Rooms/cafe.json");
    cafe["coffee_state"] = 0;
    cafe["available_times"] = 0;
    json secrets = Sample("Secrets/state.json");
    secrets["qt_day_num"] = 0;
    json spring = Sample("Spring/state.json");
    spring["fireworks_left_count"] = 0;
    json temple = Sample("Temple/state.json");
    temple["is_free_lottery"] = 0;
    json challenge = Sample("MatchTestEvent/challenge.json");
    challenge["activity_num"] = 0;
    const Case cases[] = {
        {"the sign-in's today", "module/Events", {{"sign_in", signIn}}, "/sign_in/day_of_month", 5, 6},
        {"the sign-in's make-ups", "module/Events", {{"sign_in", signIn}}, "/sign_in/today_patch_times", 2, 0},
        {"the login cat's reward", "module/Events", {{"sign_in_cat", cat}}, "/sign_in_cat/state", 0, 1},
        {"the seven days", "module/Events", {{"seven_days", Sample("Events/sevendays.json")}}, "/seven_days/open_days", 3, 4},
        {"the battle's plays (constant 5008)", "module/Battle", {{"state", battle}}, "/state/gold_data/day_num", 0, 5},
        {"the battle's purchases", "module/Battle", {{"state", battle}}, "/state/dream_data/day_buy_num", 0, 1},
        {"the lottery's tag refreshes", "module/Lottery", {{"record", lottery}}, "/record/left_refresh_count", 0, 3},
        {"the classic draw's draws", "module/Lottery", {{"times", times}}, "/times/0/single_times", 0, 10},
        {"the energy purchases", "player", player, "/recover_hp_times", 4, 0},
        {"the store's manual refreshes", "module/Store", {{"shop", shop}}, "/shop/manual_refresh_count", 2, 0},
        {"the coffee", "module/Rooms", {{"cafe", cafe}}, "/cafe/coffee_state", 0, 1},
        {"the extra cups", "module/Rooms", {{"cafe", cafe}}, "/cafe/available_times", 0, 2},
        {"the explorations", "module/Secrets", {{"data", secrets}}, "/data/qt_day_num", 0, 1},
        {"the fireworks purchases (apPurchaseLim)", "module/Spring", {{"data", spring}}, "/data/fireworks_left_count", 0, 3},
        {"the free prayer", "module/Temple", {{"data", temple}}, "/data/is_free_lottery", 0, 1},
        {"the quizzes", "module/MatchTest", {{"challenge", challenge}}, "/challenge/activity_num", 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(file);
        pushes.clear();
        Store({{c.key, c.document}});
        Start();
        Heartbeat();
        game.Advance(11 * 3600);  // 23:00: the same day
        Heartbeat();
        EXPECT_EQ(Stored(c.key).at(json::json_pointer(c.pointer)), c.spent) << "not before midnight";
        Start(kStart + 11 * 3600);
        game.Advance(3600);  // midnight
        Heartbeat();
        EXPECT_EQ(Stored(c.key).at(json::json_pointer(c.pointer)), c.renewed);
    }
}

TEST_F(ServerDaysTest, TheClientSeesTheNewDayAndDaysPassedWhileStoppedTurnAtTheNextStart) {
    Start();
    game.Advance(12 * 3600 + 5);  // 00:00:05 of the 6th
    Heartbeat();
    auto signIn = Pushed<SprotoType::PUpdateSignInData>();
    ASSERT_EQ(signIn.size(), 1u) << "one turn, pushed";
    EXPECT_EQ(signIn[0]->data()->day_of_month(), 6);
    Heartbeat();
    EXPECT_EQ(Pushed<SprotoType::PUpdateSignInData>().size(), 1u) << "a day turns once";

    // Stopped on the 6th, started again on the 8th: two nights have passed.
    EXPECT_EQ(Stored("module/Events").at("/seven_days/open_days"_json_pointer), 4);
    EXPECT_EQ(Stored("clock").at("day"), ServerCalendar::DayNumber(kStart) + 1);
    Start(kStart + 3 * kDay + 600);
    Heartbeat();
    EXPECT_EQ(Stored("module/Events").at("/seven_days/open_days"_json_pointer), 6);

    // A start with the game's clock behind what was stored goes on from the stored time.
    Start(kStart);
    EXPECT_EQ(Heartbeat(), kStart + 3 * kDay + 600);
}

TEST_F(ServerDaysTest, TheGmsTimeEventsMoveTheServersTimeOn) {
    Start();
    SprotoType::PTestEmitEvent::request event;
    event.set_event_name("MAIN_MAP_TIME_SEG_REFRESH");  // at 12:00, the next part of the day: dusk, 17:00
    EXPECT_EQ(Ask(Protocol::PTestEmitEvent::Tag, &event).header.result(), 0);
    EXPECT_EQ(Heartbeat(), kStart + 5 * 3600);
    event.set_event_name("NEW_DAY");
    EXPECT_EQ(Ask(Protocol::PTestEmitEvent::Tag, &event).header.result(), 0);
    EXPECT_EQ(Heartbeat(), kStart + 12 * 3600) << "the next midnight";
    auto signIn = Pushed<SprotoType::PUpdateSignInData>();
    ASSERT_EQ(signIn.size(), 1u);
    EXPECT_EQ(signIn[0]->data()->day_of_month(), 6);
    event.set_event_name("MAIN_MAP_TIME_SEG_REFRESH");  // at 00:00: day, 06:00
    Ask(Protocol::PTestEmitEvent::Tag, &event);
    EXPECT_EQ(Heartbeat(), kStart + 18 * 3600);

    // An event the server does not run is refused, and the time stays.
    event.set_event_name("FESTIVAL_OF_NOTHING");
    EXPECT_NE(Ask(Protocol::PTestEmitEvent::Tag, &event).header.result(), 0);
    EXPECT_EQ(Heartbeat(), kStart + 18 * 3600);
}

TEST_F(ServerDaysTest, WhatRunsOnTheClockCatchesUpWithItAndIsPushed) {
    // Each case: the stored state at the start, the time to let pass after the first look, and the
    // push that must come with what changed.
    struct Case {
        const char* name;
        std::map<std::string, json> stored;
        std::int64_t wait;
        std::function<bool(ServerDaysTest&)> pushed;
    };
    json player = Sample("player.json");
    player["cur_hp"] = 50;
    json goods = Sample("Rooms/goods.json");
    goods[0]["state"] = 0;
    goods[0]["next_time"] = kStart + 100;
    json spring = Sample("Spring/state.json");
    json shop = Sample("Store/shop.json");
    shop["next_refresh_time"] = kStart + 60;
    shop["express_state"] = 0;
    shop["express_cd"] = kStart + 30;
    json dig = Sample("Lottery/record.json");
    dig["state"] = 2;
    dig["select1"] = 1001;
    dig["lottery_start_dt"] = kStart - 7100;
    dig["lottery_cd"] = kStart + 100;
    // A questionnaire shared with character 4 half an hour ago, less a minute: of the player's
    // five answers it guesses three (MatchTestEvent/rules.json), 60 %, the MTScoreDesc grade whose
    // upper score holds it.
    json questionnaire = Sample("MatchTestEvent/questionnaire.json");
    questionnaire["have_question"] = 1;
    questionnaire["data"][3]["state"] = 2;
    const json answers = json::array({json::array({1, 4}), json::array({2, 1}), json::array({3, 1}), json::array({4, 4}),
                                      json::array({5, 1})});
    const json matchTest = {{"questionnaire", questionnaire}, {"answers", answers},
                            {"answers_at", json::array({json::array({4, kStart + 60})})}};
    const Case cases[] = {
        {"the timed lottery: a dig whose time is over is finished", {{"module/Lottery", {{"record", dig}}}}, 100,
         [](ServerDaysTest& t) {
             for (const auto& p : t.Pushed<SprotoType::PUpdateCardLotteryData>())
                 if (p->data()->state() == 3) return true;
             return false;
         }},
        {"the match test: a shared questionnaire is answered when its time comes", {{"module/MatchTest", matchTest}}, 60,
         [](ServerDaysTest& t) {
             for (const auto& p : t.Pushed<SprotoType::PUpdateQuestionShare>())
                 for (const auto& d : *p->data()->data())
                     if (d->chr() == 4 && d->state() == 3 && d->value() == 60 && d->review_id() == 2 && d->chr_review_id() > 0)
                         return true;
             return false;
         }},
        {"energy: a point every 6 minutes (Player/energy.json)", {{"player", player}}, 3 * 360,
         [](ServerDaysTest& t) {
             for (const auto& p : t.Pushed<SprotoType::PUpdatePlayerData>())
                 if (p->data()->HasCur_hp() && p->data()->cur_hp() == 53) return true;
             return false;
         }},
        {"a room object's cool-down ends", {{"module/Rooms", {{"goods", goods}}}}, 100,
         [](ServerDaysTest& t) {
             for (const auto& p : t.Pushed<SprotoType::PUpdateRoomGoodsData>())
                 for (const auto& g : *p->data())
                     if (g->id() == 801 && g->state() == 1) return true;
             return false;
         }},
        {"fireworks: one every apRecoverTime (1800 s)", {{"module/Spring", {{"data", spring}}}}, 2 * 1800,
         [](ServerDaysTest& t) {
             for (const auto& p : t.Pushed<SprotoType::PUpdateActivityNewYearData>())
                 if (p->data()->HasFireworks_count() && p->data()->fireworks_count() == 7) return true;
             return false;
         }},
        {"the store: the mystery page refreshes and the parcel arrives", {{"module/Store", {{"shop", shop}}}}, 60,
         [](ServerDaysTest& t) {
             bool page = false, parcel = false;
             for (const auto& p : t.Pushed<SprotoType::PUpdateShopData>()) {
                 page |= p->data()->HasRandom() && p->data()->next_refresh_time() == kStart + 60 + 6 * 3600;
                 parcel |= p->data()->HasExpress_state() && p->data()->express_state() == 1;
             }
             return page && parcel;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(file);
        pushes.clear();
        Store(c.stored);
        Start();
        Heartbeat();
        game.Advance(static_cast<double>(c.wait) - 1);
        Heartbeat();
        EXPECT_FALSE(c.pushed(*this)) << "not yet";
        game.Advance(1);
        Heartbeat();
        EXPECT_TRUE(c.pushed(*this));
        client.reset();
        server->Stop();
    }
}

// Energy spent comes back a point every recover_seconds (Player/energy.json) counted from the
// spend, up to the maximum, and the time of the next point is kept with the player.
TEST_F(ServerDaysTest, SpentEnergyComesBackAPointAtATimeFromTheSpendUpToTheMaximum) {
    const json rule = Sample("Player/energy.json");
    const std::int64_t step = rule.at("recover_seconds").get<std::int64_t>();
    const int points = rule.at("recover_points").get<int>();
    const auto energyPushed = [this](int energy) {
        for (const auto& p : Pushed<SprotoType::PUpdatePlayerData>())
            if (p->data()->HasCur_hp() && p->data()->cur_hp() == energy) return true;
        return false;
    };
    Start();
    Heartbeat();
    const int atStart = Sample("player.json").at("cur_hp").get<int>();
    // The reading, and nothing else asked until a point is due.
    SprotoType::PReadArticle::request read;
    read.set_id(3101);
    read.set_use_scan_buff(0);
    const std::int64_t asked = ++session;
    client->Send(Protocol::PReadArticle::Tag, asked, &read);
    for (auto p = client->Read(); p && (p->header.HasType() || p->header.session() != asked); p = client->Read()) {}
    int left = atStart;
    std::ifstream table(std::string(NORVANE_CONTENT_DIR) + "/Data/Table/ArticleAttrTable.json");
    const json rows = json::parse(table).at("TableData");
    for (const auto& row : rows)
        if (row.at("id") == 3101) left -= row.at("needHp").get<int>();
    ASSERT_LT(left, atStart) << "the reading costs energy";
    game.Advance(static_cast<double>(step) - 1);
    Heartbeat();
    EXPECT_FALSE(energyPushed(left + points)) << "not yet";
    game.Advance(1);
    Heartbeat();
    EXPECT_TRUE(energyPushed(left + points)) << "a point counted from the spend";
    EXPECT_EQ(Stored("player").at("next_coverty_hp").get<std::int64_t>(), kStart + 2 * step) << "the next one kept";

    // A run long after: full, and no point on its way.
    Start(kStart + 1000 * step);
    Heartbeat();
    const json full = Stored("player");
    EXPECT_EQ(full.at("cur_hp"), full.at("max_hp"));
    EXPECT_EQ(full.at("next_coverty_hp").get<std::int64_t>(), 0);
}

}  // namespace
}  // namespace Norvane
