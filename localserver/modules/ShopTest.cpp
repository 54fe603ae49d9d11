// The monthly card's privilege on the local server, against the shipped sample data: while the
// card runs the energy's maximum is 20 higher (and energy recovers up to it), kept across a
// restart; the day the card runs out it falls back, and a second card bought while one runs
// raises it no further. Also the orders of a purchase, kept between runs.
#include "localserver/DirectRequests.h"
#include "localserver/LocalGameServer.h"
#include "localserver/LocalServerState.h"
#include "localserver/LocalServerStore.h"
#include "localserver/PaidItems.h"
#include "localserver/PurchaseTestSupport.h"
#include "localserver/RawClientTestSupport.h"
#include "localserver/modules/ShopRules.h"

#include "engine/Preferences.h"
#include "protocol/SprotoType/PGetTopUpData.h"
#include "protocol/SprotoType/PHeartbeatReq.h"
#include "protocol/SprotoType/PTopUpOrder.h"
#include "protocol/SprotoType/PTopUpQuery.h"
#include "protocol/SprotoType/PlayerData.h"
#include "protocol/SprotoType/TopUpMonthlyCardData.h"
#include "testkit/TempDir.h"
#include "testkit/TestWorld.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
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
    // A purchase of the Recharge row on the channel road, paid and delivered; the first refusal.
    int Buy(int recharge) { return Norvane::Buy(*server, recharge); }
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

// The shop's orders on a store of their own: what a run ordered is there after a restart, a trade
// is delivered once, an unpaid channel order closes on the game's clock, and each order is a row.
class ShopOrdersTest : public ::testing::Test {
protected:
    testkit::TestWorld world;
    testkit::TempDir folder{"norvane-shop-orders"};
    std::string file = (folder.path() / LocalServerStore::kFileName).string();

    // A server of the program on this store, started.
    std::unique_ptr<LocalGameServer> Started() {
        auto server = std::make_unique<LocalGameServer>(LocalGameServer::Options{std::string(NORVANE_CONTENT_DIR) + "/Server", file});
        EXPECT_TRUE(server->Start()) << server->failure();
        return server;
    }
};

TEST_F(ShopOrdersTest, AnOrderSurvivesARestartAndTransactionIdsNeverRepeat) {
    std::string first;
    int diamonds = 0;
    {
        auto server = Started();
        first = Order(*server, 102);  // the payment is made, but its verdict never asked for
        ASSERT_FALSE(first.empty());
        diamonds = Diamonds(*server);
    }
    auto server = Started();
    // The verdict asked for after the restart delivers the order, once.
    const auto paid = Paid(*server, first);
    EXPECT_EQ(paid.reply.order_state(), 0) << paid.reply.order_desc();
    ASSERT_TRUE(paid.reply.items() && !paid.reply.items()->empty());
    EXPECT_EQ(Diamonds(*server), diamonds + (*paid.reply.items())[0]->count());
    EXPECT_FALSE(Paid(*server, first).reply.items()) << "delivered once";
    // A new order takes an id no earlier order had, and is delivered on its own.
    const std::string second = Order(*server, 102);
    EXPECT_NE(second, first);
    const int before = Diamonds(*server);
    EXPECT_EQ(Paid(*server, second).reply.order_state(), 0);
    EXPECT_GT(Diamonds(*server), before);
    EXPECT_EQ(Paid(*server, first).reply.order_state(), 0) << "the old order is still the old one";
}

TEST_F(ShopOrdersTest, ATradeIdIsDeliveredOnceOnEitherRoadAndARepeatIsRefusedWithNothingPaid) {
    for (const bool store : {false, true}) {
        SCOPED_TRACE(store ? "store road" : "channel road");
        std::filesystem::remove(file);
        auto server = Started();
        const int payMethod = store ? 1000 : 1;
        const std::string first = Order(*server, 102, payMethod), second = Order(*server, 102, payMethod);
        const int start = Diamonds(*server);
        PaidAs(*server, first, "TRADE-1", store);
        const int paidOnce = Diamonds(*server);
        ASSERT_GT(paidOnce, start);
        // Another order that reports the same trade: refused, nothing paid; the order still waits.
        const auto repeat = PaidAs(*server, second, "TRADE-1", store);
        if (!store) EXPECT_EQ(repeat.reply.order_state(), -1);
        EXPECT_EQ(Diamonds(*server), paidOnce) << "one trade, one delivery";
        server.reset();
        server = Started();
        PaidAs(*server, second, "TRADE-1", store);
        EXPECT_EQ(Diamonds(*server), paidOnce) << "also after a restart";
        PaidAs(*server, second, "TRADE-2", store);
        EXPECT_EQ(Diamonds(*server), 2 * paidOnce - start) << "its own payment is delivered";
    }
}

TEST_F(ShopOrdersTest, AChannelOrderLeftUnpaidClosesAfterItsTimeAndAStoreOrderWaitsForItsStore) {
    auto server = Started();
    const std::int64_t t0 = 1800000000;
    server->clock().Set(t0);
    const std::string channel = Order(*server, 102, 1), store = Order(*server, 102, 1000);
    server->clock().Set(t0 + ShopRules::kUnpaidOrderSeconds - 1);
    PTopUpQuery::request unpaid;
    unpaid.set_tran_id(channel);
    EXPECT_EQ(AskDirectly<PTopUpQuery>(*server, unpaid).reply.order_state(), 1) << "not paid yet, still open";
    server->clock().Set(t0 + ShopRules::kUnpaidOrderSeconds);
    const int start = Diamonds(*server);
    const auto late = PaidAs(*server, channel, "TRADE-LATE", false);
    EXPECT_EQ(late.reply.order_state(), -1) << "closed, as the channel closed its trade";
    EXPECT_EQ(Diamonds(*server), start);
    PaidAs(*server, store, "GPA.1", true);
    EXPECT_GT(Diamonds(*server), start) << "the device's store ended its purchase paid";

    // An older store's waiting order, kept without its time, is closed before the next run's
    // first request; the store leaves the delivered ones.
    server->WithState([](LocalServerState& s) {
        s.Get<ShopRules::ShopState>().orders["T900"] = ShopRules::Order{102, 1, false, 0, {}};
    });
    server.reset();
    server = Started();
    RawClient client(server->gamePort());
    const PHeartbeatReq::request beat;
    client.Send(PHeartbeatReq::Tag, 1, &beat);
    ASSERT_TRUE(client.Read());
    server->WithState([&](LocalServerState& s) {
        const auto& orders = s.Get<ShopRules::ShopState>().orders;
        EXPECT_FALSE(orders.count("T900"));
        EXPECT_FALSE(orders.count(channel));
        ASSERT_TRUE(orders.count(store));
        EXPECT_EQ(orders.at(store).tradeId, "GPA.1");
    });
}

TEST_F(ShopOrdersTest, EachOrderIsARowOfItsOwnSoAPurchaseWritesAsMuchAfterHundredsOfOrdersAsAfterOne) {
    std::size_t firstBytes = 0;
    {
        auto server = Started();
        Paid(*server, Order(*server, 102));
        firstBytes = server->LastWrite().bytes;
        server->WithState([](LocalServerState& s) {
            auto& orders = s.Get<ShopRules::ShopState>().orders;
            for (int n = 0; n < 500; ++n) orders["OLD" + std::to_string(n)] = ShopRules::Order{102, 1, true, 1700000000, "old-" + std::to_string(n)};
        });
        Paid(*server, Order(*server, 102));
        EXPECT_LT(server->LastWrite().bytes, firstBytes + 200) << "the new order's row, not every order";
    }
    auto server = Started();
    server->WithState([](LocalServerState& s) { EXPECT_EQ(s.Get<ShopRules::ShopState>().orders.size(), 502u); });
    const int before = Diamonds(*server);
    PaidAs(*server, Order(*server, 102), "old-250", false);
    EXPECT_EQ(Diamonds(*server), before) << "the orders read back from their rows still know their trades";
    server.reset();

    // An older store's orders, kept whole in the shop's document, are read and kept as rows.
    {
        Engine::PreferencesStore store(file);
        ASSERT_TRUE(store.SetString("module/Shop", R"({"next_order": 8, "orders": {"T7": {"rechargeId": 102, "payMethod": 1, "delivered": false}}})"));
        for (const auto& [key, text] : store.StringsUnder("module/Shop/orders/")) ASSERT_TRUE(store.DeleteKey(key));
    }
    server = Started();
    server->WithState([](LocalServerState& s) {
        const auto& orders = s.Get<ShopRules::ShopState>().orders;
        ASSERT_EQ(orders.size(), 1u);
        EXPECT_FALSE(orders.at("T7").delivered);
    });
}

}  // namespace
}  // namespace Norvane
