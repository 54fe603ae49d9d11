/*
 * Exercises the server's red points against a fake game server, from the local checks and clears
 * to the requests that reach the server and the pushes it sends. The tests fill the lists of
 * CommonProxy directly, act through ServerRedPoints, pump the network until it is quiet, and then
 * compare three things: the lists held, the queues of cleared ids and the reports received. The
 * fixture also counts OnRedpointDataUpdate, which marks the end of a push or a clear.
 */
#include "player/ServerRedPoints.h"

#include "core/events/EventSubscriptions.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/CommonProxy.h"
#include "core/services/ProxyManager.h"
#include "engine/Time.h"
#include "net/NetTestSupport.h"
#include "player/PlayerFeature.h"
#include "protocol/SprotoType/PCleanRedPoints.h"
#include "protocol/SprotoType/PGetRedPoints.h"
#include "protocol/SprotoType/PUpdateRedPointData.h"
#include "protocol/SprotoType/RedPointData.h"

namespace Norvane {
namespace {

using M = RedPointModuleType;
using Lists = std::vector<std::vector<std::int32_t>>;

// The position in the outer list stands for the module, counted from 1: {{1}, {22}} gives module 1
// the id 1 and module 2 the id 22.
sproto::RecordList<SprotoType::RedPointData> Entries(const Lists& lists) {
    auto out = std::make_shared<std::vector<std::shared_ptr<SprotoType::RedPointData>>>();
    for (const auto& ids : lists) {
        auto e = std::make_shared<SprotoType::RedPointData>();
        e->set_list(std::make_shared<std::vector<std::int32_t>>(ids));
        out->push_back(e);
    }
    return out;
}

class ServerRedPointsTest : public nettest::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        PlayerFeature::Install();
        ProxyManager::Instance()->Init();
        common = ProxyManager::GetProxy<CommonProxy>();
        ASSERT_NE(common, nullptr);
        ASSERT_TRUE(ConnectNow());
        updates.Listen(GameSystemEvents::OnRedpointDataUpdate, [this](int, const EventArgs&) { ++updated; });
    }
    // Overwrites the ids inside an existing list, so the module must already have one.
    void Fill(M module, std::vector<std::int32_t> ids) {
        *common->redPoints.modules[static_cast<int>(module)] = std::move(ids);
    }
    std::vector<std::int32_t> Held(int module) {
        const auto& list = common->redPoints.modules[module];
        return list ? *list : std::vector<std::int32_t>{};
    }
    // The clear reports the server received: module and ids.
    std::vector<std::pair<int, std::vector<std::int32_t>>> Reports() {
        std::vector<std::pair<int, std::vector<std::int32_t>>> out;
        for (const auto& r : server.Received())
            if (auto req = std::dynamic_pointer_cast<SprotoType::PCleanRedPoints::request>(r.record))
                out.emplace_back(req->module(), req->list() ? *req->list() : std::vector<std::int32_t>{});
        return out;
    }
    // Waits until no request is pending, so the replies have been handled before a test looks at
    // lists, queues or reports.
    bool Settled() { return PumpUntil([] { return NetSender::PendingCount() == 0; }); }

    CommonProxy* common = nullptr;
    int updated = 0;
    EventSubscriptions updates;
};

TEST_F(ServerRedPointsTest, TheChecksReadTheServerListsAndTheQueue) {
    Fill(M::Fashion, {7, 8});
    EXPECT_TRUE(ServerRedPoints::CheckRedPoint(M::Fashion, 7));
    EXPECT_FALSE(ServerRedPoints::CheckRedPoint(M::Fashion, 9));
    EXPECT_TRUE(ServerRedPoints::CheckRedPoint(M::Fashion));
    EXPECT_FALSE(ServerRedPoints::CheckRedPoint(M::Mail));
    EXPECT_TRUE(ServerRedPoints::CheckRedPoint(M::Fashion, [](int id) { return id > 7; }));
    EXPECT_FALSE(ServerRedPoints::CheckRedPoint(M::Fashion, [](int id) { return id > 8; }));
    // An id the server lists twice stays marked after one clear, but not while it waits to be
    // reported.
    Fill(M::Fashion, {7, 7});
    // Clearing takes one 7 out of {7, 7} and queues it. The list still holds the other 7, so it is
    // the queue that makes the check below false.
    ServerRedPoints::ClearOneRedPoint(*common, M::Fashion, 7);
    EXPECT_EQ(Held(2), (std::vector<std::int32_t>{7}));
    EXPECT_FALSE(ServerRedPoints::CheckRedPoint(M::Fashion, 7));
    // A module outside 1 to 28 has no list: nothing is cleared or queued.
    ServerRedPoints::ClearOneRedPoint(*common, static_cast<M>(29), 7);
    EXPECT_EQ(common->redPoints.cleared.count(29), 0u);
}

TEST_F(ServerRedPointsTest, APushReplacesTheModulesItCoversAndDropsTheirQueues) {
    // Module m starts with 10m and 10m + 1. Clearing 10m leaves, for module 4, the list {41} and
    // the queue {40}; the push has three entries and so does not reach that module.
    for (int m = 1; m <= 4; ++m) *common->redPoints.modules[m] = {m * 10, m * 10 + 1};
    for (int m = 1; m <= 4; ++m) ServerRedPoints::ClearOneRedPoint(*common, static_cast<M>(m), m * 10);
    auto push = std::make_shared<SprotoType::PUpdateRedPointData::request>();
    push->set_data(Entries({{1}, {22}, {3, 33}}));
    server.Push(SprotoType::PUpdateRedPointData::Tag, push);
    ASSERT_TRUE(PumpUntil([&] { return updated == 1; }));
    EXPECT_EQ(Held(1), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(Held(2), (std::vector<std::int32_t>{22}));
    EXPECT_EQ(Held(3), (std::vector<std::int32_t>{3, 33}));
    EXPECT_EQ(Held(4), (std::vector<std::int32_t>{41}));
    for (int m = 1; m <= 3; ++m) EXPECT_TRUE(common->redPoints.cleared[m].empty()) << m;
    EXPECT_EQ(common->redPoints.cleared[4], (std::set<std::int32_t>{40})) << "beyond the push the queue stays";

    // An entry with an empty list empties its module; one without a list keeps the module's list
    // (its queue still goes).
    ServerRedPoints::ClearOneRedPoint(*common, M::Article, 1);
    auto partial = std::make_shared<SprotoType::PUpdateRedPointData::request>();
    partial->set_data(Entries({{}, {}}));
    (*partial->data())[0]->clear_list();
    EXPECT_EQ(ServerRedPoints::OnRedPointDataUpdate(*common, partial), nullptr);
    EXPECT_TRUE(Held(1).empty()) << "the id cleared locally stays cleared";
    EXPECT_TRUE(common->redPoints.cleared[1].empty());
    EXPECT_TRUE(Held(2).empty());
    EXPECT_EQ(updated, 2);
}

TEST_F(ServerRedPointsTest, LoginFetchesTheListsAndReportsWhatWasClickedBefore) {
    Fill(M::Mail, {0});
    // The id 0 is an ordinary id here. It waits in the queue without being sent, so the report
    // seen after login can only come from the login step.
    ServerRedPoints::ClearOneRedPoint(*common, M::Mail, 0);
    server.SetHandler(SprotoType::PGetRedPoints::Tag, [](const testkit::FakeGameServer::Request&) {
        auto rsp = std::make_shared<SprotoType::PGetRedPoints::response>();
        rsp->set_result(0);
        // The seventh entry gives Mail the id 0 again and the thirteenth gives Avatar the id 5. By
        // the time of the checks the queue for Mail has been emptied, so the 0 counts as marked
        // once more.
        rsp->set_data(Entries({{}, {}, {}, {}, {}, {}, {0}, {}, {}, {}, {}, {}, {5}}));
        return testkit::FakeGameServer::Reply{rsp, 0, {}};
    });
    QEventSystem::SendEvent(GameSystemEvents::OnLoginComplete);
    ASSERT_TRUE(Settled());
    EXPECT_EQ(server.CountOf(SprotoType::PGetRedPoints::Tag), 1u);
    EXPECT_EQ(Reports(), (std::vector<std::pair<int, std::vector<std::int32_t>>>{{7, {0}}}));
    EXPECT_TRUE(ServerRedPoints::CheckRedPoint(M::Avatar, 5));
    EXPECT_TRUE(ServerRedPoints::CheckRedPoint(M::Mail, 0)) << "the reply is the server's view";

    // A refused fetch, or one without lists, leaves them.
    for (bool refused : {true, false}) {
        // The first round answers with result 3 and some lists, the second with result 0 and no
        // lists. The 5 fetched for Avatar must survive both.
        server.SetHandler(SprotoType::PGetRedPoints::Tag, [refused](const testkit::FakeGameServer::Request&) {
            auto rsp = std::make_shared<SprotoType::PGetRedPoints::response>();
            rsp->set_result(refused ? 3 : 0);
            if (refused) rsp->set_data(Entries({{}}));
            return testkit::FakeGameServer::Reply{rsp, refused ? 3 : 0, {}};
        });
        ServerRedPoints::RequestGetAllRedPoint(*common);
        ASSERT_TRUE(Settled());
        EXPECT_TRUE(ServerRedPoints::CheckRedPoint(M::Avatar, 5)) << refused;
    }
}

TEST_F(ServerRedPointsTest, AClickReportsTheHeldIdsOnceInOneRequest) {
    Fill(M::Article, {101, 102, 103});
    // 999 is not in the list, so it is passed over and neither queued nor reported.
    ServerRedPoints::ClickRedPoint(M::Article, std::vector<int>{101, 999, 103});
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Reports(), (std::vector<std::pair<int, std::vector<std::int32_t>>>{{1, {101, 103}}}));
    EXPECT_EQ(Held(1), (std::vector<std::int32_t>{102}));
    EXPECT_EQ(updated, 1) << "the clear's reply announces the change";
    EXPECT_TRUE(common->redPoints.cleared[1].empty());

    // Both calls still run the send step, but they find the queues empty, so the count of reports
    // stays at one.
    ServerRedPoints::ClickRedPoint(M::Article, 101);  // not held any more
    ServerRedPoints::ClickRedPoint(M::Article, std::vector<int>{});
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Reports().size(), 1u) << "nothing to report, nothing sent";
}

TEST_F(ServerRedPointsTest, ADelayedClickKeepsTheBadgeForAFifthOfASecondOfRealTime) {
    Fill(M::Fashion, {12});
    Engine::Time::SetTimeScale(0);  // a paused game does not hold the click back
    ServerRedPoints::DelayClickRedPoint(M::Fashion, 12);
    // The click is due after 0.2 s: at 0.15 s the id is still marked and nothing has been sent,
    // and at 0.25 s it has been cleared.
    world.Step(0.15);
    EXPECT_TRUE(ServerRedPoints::CheckRedPoint(M::Fashion, 12));
    EXPECT_EQ(Reports().size(), 0u);
    world.Step(0.1);
    EXPECT_FALSE(ServerRedPoints::CheckRedPoint(M::Fashion, 12));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Reports(), (std::vector<std::pair<int, std::vector<std::int32_t>>>{{2, {12}}}));
    // The time scale is global, so it is set back for the tests that run after this one.
    Engine::Time::SetTimeScale(1);
}

}  // namespace
}  // namespace Norvane
