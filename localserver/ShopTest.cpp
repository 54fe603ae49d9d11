// The monthly card's privilege on the local server, against the shipped sample data: while the
// card runs the energy's maximum is 20 higher (and energy recovers up to it), kept across a
// restart; the day the card runs out it falls back, and a second card bought while one runs
// raises it no further.
#include "localserver/DirectRequests.h"
#include "localserver/LocalGameServer.h"
#include "localserver/LocalServerState.h"
#include "localserver/LocalServerStore.h"
#include "localserver/PaidItems.h"
#include "localserver/ShopRules.h"

#include "protocol/SprotoType/PGetTopUpData.h"
#include "protocol/SprotoType/PTopUpOrder.h"
#include "protocol/SprotoType/PTopUpQuery.h"
#include "protocol/SprotoType/PlayerData.h"
#include "protocol/SprotoType/TopUpMonthlyCardData.h"
#include "testkit/TempDir.h"
#include "testkit/TestWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <utility>

namespace Norvane {
namespace {

using namespace SprotoType;

constexpr int kMonthlyCardRow = 1001;
constexpr std::int64_t kCardTestDay = 24 * 3600;
constexpr std::int64_t kCardTestStart = 1767000000;  // 29 December 2025

class ShopTest : public ::testing::Test {
protected:
    testkit::TestWorld world;
    testkit::TempDir folder{"norvane-shop"};
    std::unique_ptr<LocalGameServer> server = Started();

    std::unique_ptr<LocalGameServer> Started(std::int64_t now = kCardTestStart) {
        auto s = std::make_unique<LocalGameServer>(LocalGameServer::Options{
            std::string(NORVANE_CONTENT_DIR) + "/Server", (folder.path() / LocalServerStore::kFileName).string()});
        EXPECT_TRUE(s->Start()) << s->failure();
        s->clock().Set(now);
        return s;
    }
    // A purchase of the Recharge row on the channel road, paid and delivered; the query's result.
    int Buy(int recharge) {
        PTopUpOrder::request order;
        order.set_id(recharge);
        order.set_pay_method(1);
        const auto ordered = AskDirectly<PTopUpOrder>(*server, order);
        if (ordered.result != 0) return ordered.result;
        PTopUpQuery::request query;
        query.set_tran_id(nlohmann::json::parse(ordered.reply.data())["tran_id"].get<std::string>());
        query.set_trade_id("trade-" + query.tran_id());
        query.set_ext_info("{\"sign\": \"ok\"}");
        return AskDirectly<PTopUpQuery>(*server, query).result;
    }
    // The days turning over, and the energy recovering with the server's time, as they do before
    // the first request of a day.
    void Pass(int days) {
        server->WithState([&](LocalServerState& s) {
            LocalServerCall call(*server, s, -1, 0);
            RecoverEnergy(call);
            if (days > 0) ShopRules::NewDay(call, days);
        });
    }
    // The card's days left, as the recharge screen's fetch answers them.
    int CardDays() {
        const auto card = AskDirectly<PGetTopUpData>(*server, {}).reply.monthly_card();
        return card ? card->left_days() : -1;
    }
    // The player's energy and its maximum.
    std::pair<int, int> Energy() {
        return server->WithState([](LocalServerState& s) { return std::pair{s.player->cur_hp(), s.player->max_hp()}; });
    }
};

TEST_F(ShopTest, TheMonthlyCardRaisesTheEnergyMaximumWhileItRuns) {
    ASSERT_EQ(Energy(), (std::pair{100, 100}));
    ASSERT_EQ(Buy(kMonthlyCardRow), 0);
    EXPECT_EQ(CardDays(), 30);
    EXPECT_EQ(Energy(), (std::pair{100, 120}));
    // Below the new maximum the energy recovers to it, not to the old one.
    const std::int64_t next = server->WithState([](LocalServerState& s) { return s.player->next_coverty_hp(); });
    EXPECT_GT(next, kCardTestStart) << "a point is on its way";
    server->clock().Set(kCardTestStart + 2 * 3600);  // long enough for twenty points, the same day
    Pass(0);
    EXPECT_EQ(CardDays(), 30);
    EXPECT_EQ(Energy(), (std::pair{120, 120}));

    // A second card adds days, not another raise.
    ASSERT_EQ(Buy(kMonthlyCardRow), 0);
    EXPECT_EQ(CardDays(), 60);
    EXPECT_EQ(Energy().second, 120);

    // The raise is kept with the player.
    server->Stop();
    server = Started(kCardTestStart + 2 * 3600);
    EXPECT_EQ(Energy(), (std::pair{120, 120}));

    // A day before the end the card still runs; the day it runs out the maximum falls back, and
    // the energy gathered above it stays.
    server->clock().Set(kCardTestStart + 59 * kCardTestDay);
    Pass(59);
    EXPECT_EQ(CardDays(), 1);
    EXPECT_EQ(Energy().second, 120);
    server->clock().Set(kCardTestStart + 60 * kCardTestDay);
    Pass(1);
    EXPECT_EQ(CardDays(), 0);
    EXPECT_EQ(Energy(), (std::pair{120, 100}));
    server->Stop();
    server = Started(kCardTestStart + 60 * kCardTestDay);
    EXPECT_EQ(Energy().second, 100);

    // A card bought again raises it again.
    ASSERT_EQ(Buy(kMonthlyCardRow), 0);
    EXPECT_EQ(Energy().second, 120);
}

}  // namespace
}  // namespace Norvane
