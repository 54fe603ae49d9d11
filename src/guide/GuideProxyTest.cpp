// The guide service: what its replies and pushes do to the progress and when they bring the
// runner up, the group check, the finish reports, and the wire road through a test server.
#include "guide/GuideTestSupport.h"
#include "guide/TutorialProxy.h"
#include "guide/TutorialSaveData.h"

#include "core/events/EventSubscriptions.h"
#include "core/events/QEventSystem.h"
#include "net/NetReceiver.h"
#include "net/NetTestSupport.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/PGetGuide.h"
#include "protocol/SprotoType/PUpdateGuideData.h"
#include "ui/resources/GameSaveUtil.h"

#include <nlohmann/json.hpp>

namespace Norvane {
namespace {

using guidetest::Entries;
using guidetest::Entry;
using SprotoType::GuideData;

// Flattens the entries to (gid, first_action, state) so that one comparison checks content and
// order. The list and its entries must not be null.
std::vector<std::tuple<int, int, int>> Pairs(const GuideProxy::GuideList& list) {
    std::vector<std::tuple<int, int, int>> out;
    for (const auto& g : *list) out.emplace_back(g->gid(), g->first_action(), g->state());
    return out;
}

// A null list leaves the data field unset, which gives a reply without a list and not one with an
// empty list.
RecordPtr GuideReply(int result, GuideProxy::GuideList data) {
    auto rsp = std::make_shared<SprotoType::PGetGuide::response>();
    rsp->set_result(result);
    if (data) rsp->set_data(std::move(data));
    return rsp;
}

RecordPtr GuidePush(GuideProxy::GuideList data) {
    auto push = std::make_shared<SprotoType::PUpdateGuideData::request>();
    push->set_data(std::move(data));
    return push;
}

// Fixture that starts without guide steps and counts the announcements that go out as events. The
// count misses an announcement that opens the runner instead, so tests look at runner() as well.
class GuideProxyTest : public guidetest::GuideTest {
protected:
    void SetUp() override {
        GuideTest::SetUp();
        Start({}, false);
        subscriptions_.Listen(GameSystemEvents::OnGuideDataUpdate, [this](int, const EventArgs&) { ++announced; });
    }
    int announced = 0;

private:
    EventSubscriptions subscriptions_;
};

TEST_F(GuideProxyTest, AFetchedListOpensTheRunnerOnlyWhenItHoldsEntries) {
    proxy().OnReceiveGuideData(GuideReply(0, Entries({})));
    EXPECT_EQ(runner(), nullptr);
    EXPECT_EQ(announced, 0);
    // The refused reply carries a valid entry, so an empty list afterwards shows that the result
    // code is checked before the data is touched.
    proxy().OnReceiveGuideData(GuideReply(5, Entries({Entry(1, 101, 0)})));
    EXPECT_EQ(LogCount(" Get Guide Data Error"), 1);
    EXPECT_TRUE(proxy().GetDatas()->empty());
    EXPECT_EQ(runner(), nullptr);
    // Entries that are all done still bring the runner up; with the runner there, 2035.
    proxy().OnReceiveGuideData(GuideReply(0, Entries({Entry(1, 101, 1)})));
    ASSERT_NE(runner(), nullptr);
    EXPECT_EQ(runner()->uiLevel(), UILevel::AlwayTop);
    EXPECT_EQ(runner()->LayerSortIndex(), GuidePanel::kLayerSortIndex);
    EXPECT_EQ(announced, 0);
    // Entry 1 goes from state 1 back to 0 here: a refresh takes the received state in either
    // direction, where a push would leave it at 1.
    proxy().OnReceiveGuideData(GuideReply(0, Entries({Entry(1, 101, 0), Entry(2, 201, 0)})));
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(Pairs(proxy().GetDatas()), (std::vector<std::tuple<int, int, int>>{{1, 101, 0}, {2, 201, 0}}));
}

TEST_F(GuideProxyTest, PushesAppendNewPairsAndFinishKnownOnesOnlyWithStateOne) {
    // The rows build on one another, as the list is not reset between them: state 1 in the third
    // row is what the fourth still finds for (5, 501). Their order matters.
    struct Case {
        const char* name;
        std::tuple<int, int, int> pushed;
        std::vector<std::tuple<int, int, int>> after;
        int announcements;
    } cases[] = {
        {"a new pair is appended", {5, 501, 0}, {{5, 501, 0}}, 1},
        {"state 2 changes nothing", {5, 501, 2}, {{5, 501, 0}}, 0},
        {"state 1 finishes", {5, 501, 1}, {{5, 501, 1}}, 1},
        {"another first action is another entry", {5, 502, 0}, {{5, 501, 1}, {5, 502, 0}}, 1},
    };
    for (const Case& c : cases) {
        // Sampled before the push, because the push itself may open the runner. In the first row
        // the counter stays put and the opened runner gives 0 + 1 = 1; in the third the event
        // gives 1 + 0 = 1.
        const bool hadRunner = runner() != nullptr;
        const int before = announced;
        const auto [gid, first, state] = c.pushed;
        proxy().OnGuideDataUpdate(GuidePush(Entries({Entry(gid, first, state)})));
        EXPECT_EQ(Pairs(proxy().GetDatas()), c.after) << c.name;
        // The first change opens the runner; later ones reach it as 2035.
        const int announcements = (announced - before) + (!hadRunner && runner() ? 1 : 0);
        EXPECT_EQ(announcements, c.announcements) << c.name;
    }
}

TEST_F(GuideProxyTest, TheGroupCheckAsksTheFirstEntryOfTheGroup) {
    // Group 4 holds an open entry ahead of a done one, so a check that looked for a done entry
    // anywhere in the group would wrongly answer true.
    proxy().RefreshGuideData(Entries({Entry(4, 401, 0), Entry(4, 402, 1), Entry(6, 601, 1)}));
    EXPECT_TRUE(proxy().CheckGuideIsFinish(9));   // no entry
    EXPECT_FALSE(proxy().CheckGuideIsFinish(4));  // the first entry decides
    EXPECT_TRUE(proxy().CheckGuideIsFinish(6));
}

TEST_F(GuideProxyTest, EachFinishReportRunsItsOwnCallbackOnce) {
    std::vector<std::string> calls;
    proxy().RequestFinishGuide(1, 101, [&](bool ok) { calls.push_back(ok ? "first" : "first refused"); });
    // The session must be read right after its own send, before the next request replaces it; it
    // later picks which of the two reports is answered.
    const std::int64_t first = NetSender::CurrentSession();
    proxy().RequestFinishGuide(1, 102, [&](bool ok) { calls.push_back(ok ? "second" : "second refused"); });
    const std::int64_t second = NetSender::CurrentSession();

    auto ok = std::make_shared<SprotoType::PFinishAction::response>();
    ok->set_result(0);
    ok->set_guide(Entries({Entry(1, 101, 1)}));
    Reply(first, ok);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    EXPECT_EQ(Pairs(proxy().GetDatas()), (std::vector<std::tuple<int, int, int>>{{1, 101, 1}}));  // merged before

    // This reply has both an error code and an entry, so the size check below proves that the
    // entry was dropped rather than absent.
    auto refused = std::make_shared<SprotoType::PFinishAction::response>();
    refused->set_result(3);
    refused->set_guide(Entries({Entry(1, 102, 1)}));
    Reply(second, refused);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second refused"}));
    EXPECT_EQ(LogCount("Error OnReceiveFinishGuide"), 1);
    EXPECT_EQ(proxy().GetDatas()->size(), 1u);  // a refused reply is not merged
}

TEST_F(GuideProxyTest, ARefetchReplacesTheListObjectWithoutAnnouncing) {
    proxy().RefreshGuideData(Entries({Entry(1, 101, 0)}));
    // Copying the shared pointer keeps the first list alive across the swap, so its identity and
    // its content can both be compared afterwards.
    const GuideProxy::GuideList held = proxy().GetDatas();
    // The set-up refresh goes through Announce; the reset leaves just the refetch to be measured.
    announced = 0;
    proxy().RequestGuideData();
    Reply(NetSender::CurrentSession(), GuideReply(0, Entries({Entry(2, 201, 0)})));
    EXPECT_NE(proxy().GetDatas(), held);  // a runner keeps the old object until it reads again
    EXPECT_EQ(Pairs(proxy().GetDatas()), (std::vector<std::tuple<int, int, int>>{{2, 201, 0}}));
    EXPECT_EQ(Pairs(held), (std::vector<std::tuple<int, int, int>>{{1, 101, 0}}));
    EXPECT_EQ(announced, 0);
    proxy().RequestGuideData();
    Reply(NetSender::CurrentSession(), GuideReply(2, nullptr));
    EXPECT_EQ(proxy().GetDatas()->size(), 1u);  // a failed fetch keeps the list
}

TEST_F(GuideProxyTest, ALateReplyAfterTheServiceIsGoneDoesNothing) {
    bool called = false;
    proxy().RequestFinishGuide(1, 101, [&](bool) { called = true; });
    const std::int64_t session = NetSender::CurrentSession();
    // Takes the service down with its report still in flight. The new service must not inherit the
    // reply either: its list stays empty although the late reply succeeds and carries an entry.
    ProxyManager::Instance()->UnInit();
    ProxyManager::Instance()->Init();  // a restart: new services
    auto ok = std::make_shared<SprotoType::PFinishAction::response>();
    ok->set_result(0);
    ok->set_guide(Entries({Entry(1, 101, 0)}));
    Reply(session, ok);
    EXPECT_FALSE(called);
    EXPECT_TRUE(proxy().GetDatas()->empty());
}

// The tutorial service's save of finished tutorials.
TEST_F(GuideProxyTest, TheTutorialServiceKeepsItsFinishedIdsInTheSave) {
    {
        // The inner scope ends the first service, so the second one can know 3 and 5 solely from
        // the save.
        TutorialProxy fresh;
        EXPECT_TRUE(fresh.CompleteList.empty());  // no save yet
        fresh.AddComplete(3);
        fresh.AddComplete(5);
    }
    TutorialProxy loaded;
    EXPECT_EQ(loaded.CompleteList, (std::vector<int>{3, 5}));
    EXPECT_TRUE(loaded.IsComplete(5));
    EXPECT_FALSE(loaded.IsComplete(4));
    // An id already there neither adds nor writes.
    ASSERT_TRUE(GameSaveUtil::SaveText(R"({"CompleteList":[3,5],"mark":1})", SaveDataType::Tutorial));
    // The extra field mark is a tracer: a rewrite from the id list would lose it, so the unchanged
    // text shows that nothing was written.
    loaded.AddComplete(3);
    EXPECT_EQ(loaded.CompleteList, (std::vector<int>{3, 5}));
    EXPECT_EQ(GameSaveUtil::LoadText(SaveDataType::Tutorial), R"({"CompleteList":[3,5],"mark":1})");
    // A save of another shape reads as none.
    ASSERT_TRUE(GameSaveUtil::SaveText(R"({"CompleteList":"x"})", SaveDataType::Tutorial));
    TutorialProxy unreadable;
    EXPECT_TRUE(unreadable.CompleteList.empty());
}

TEST_F(GuideProxyTest, TheTutorialServiceTakesOnlyRowsThatExist) {
    guidetest::WriteTable(world, "TutorialTable", R"({"id":4,"type":2,"tipText":"点这里","nextId":5})");
    TutorialProxy tutorial;
    EXPECT_EQ(tutorial.ProxyName(), "TutorialProxy");
    EXPECT_EQ(tutorial.SData().id, 0);
    tutorial.LoadData(4);
    EXPECT_EQ(tutorial.SData().tipText, "点这里");
    tutorial.LoadData(0);  // no such row: the current one stays
    EXPECT_EQ(tutorial.SData().id, 4);
}

// The requests and the push on the wire, through a test server.
class GuideProxyWireTest : public nettest::NetTest {
protected:
    void SetUp() override {
        nettest::NetTest::SetUp();
        GuideFeature::Install();
        ASSERT_TRUE(ConnectNow());
    }
    void TearDown() override { ProxyManager::Instance()->UnInit(); }
};

TEST_F(GuideProxyWireTest, LoginFetchesTheProgressPushesMergeAndReportsCarryTheGroupAndAction) {
    server.SetHandler(Protocol::PGetGuide::Tag, [](const testkit::FakeGameServer::Request&) {
        auto rsp = std::make_shared<SprotoType::PGetGuide::response>();
        rsp->set_result(0);
        rsp->set_data(Entries({Entry(200, 20001, 0)}));
        return std::optional<testkit::FakeGameServer::Reply>(testkit::FakeGameServer::Reply{rsp, 0, {}});
    });
    ProxyManager::Instance()->Init();
    auto* guide = ProxyManager::GetProxy<GuideProxy>();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(ProxyManager::GetProxy("GuideProxy"), guide);
    QEventSystem::SendEvent(GameSystemEvents::OnLoginComplete);
    // The reply comes over the connection, so the test pumps until it lands; the size turns from 0
    // to 1 when the entry has been merged.
    ASSERT_TRUE(PumpUntil([&] { return guide->GetDatas()->size() == 1; }));
    EXPECT_NE(UIMgr::GetPanel<GuidePanel>(), nullptr);

    server.Push(Protocol::PUpdateGuideData::Tag, GuidePush(Entries({Entry(200, 20001, 1)})));
    ASSERT_TRUE(PumpUntil([&] { return guide->CheckGuideIsFinish(200); }));

    // Takes the value of ok, so a refused report would leave it false and fail the wait. No
    // handler is set for PFinishAction, so the server's default answer has to carry result 0.
    bool acknowledged = false;
    guide->RequestFinishGuide(200, 20001, [&](bool ok) { acknowledged = ok; });
    ASSERT_TRUE(PumpUntil([&] { return acknowledged; }));
    std::shared_ptr<const SprotoType::PFinishAction::request> sent;
    for (const auto& r : server.Received())
        if (r.tag == Protocol::PFinishAction::Tag)
            sent = std::dynamic_pointer_cast<const SprotoType::PFinishAction::request>(r.record);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->gid(), 200);
    EXPECT_EQ(sent->action_id(), 20001);

    // UnInit runs here and again in TearDown, so it has to bear a second call. After the first the
    // push handler must be gone.
    ProxyManager::Instance()->UnInit();
    EXPECT_FALSE(NetReceiver::GetHandler<Protocol::PUpdateGuideData>());
}

}  // namespace
}  // namespace Norvane
