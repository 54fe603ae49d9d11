/*
 * Drives the proxy over a connection to a fake game server, so that requests, replies and pushes
 * pass through the real send and receive path. Each test installs reply handlers by protocol tag,
 * calls the proxy or raises the login event, then pumps until the expected traffic is done before
 * it checks anything. The fixture supplies small scene and dialogue tables and records the item
 * ids that toasts look up. One test goes through ProxyManager to cover registration and removal;
 * the others create a proxy directly, which is enough for replies.
 */
#include "story/eds/EDSProxy.h"

#include "story/StoryFeature.h"
#include "story/StoryTestSupport.h"

#include "core/services/ProxyManager.h"
#include "net/NetReceiver.h"
#include "net/NetTestSupport.h"
#include "protocol/SprotoType/EDSData.h"
#include "protocol/SprotoType/EDSReqData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PFinishDream.h"
#include "protocol/SprotoType/PFinishEDS.h"
#include "protocol/SprotoType/PGetEDS.h"
#include "protocol/SprotoType/PGetSPDialogData.h"
#include "protocol/SprotoType/PGetSPDialogs.h"
#include "protocol/SprotoType/PUpdateEDSData.h"
#include "protocol/SprotoType/SPDialogData.h"
#include "ui/dialogs/DialogTablesTestSupport.h"

namespace Norvane {
namespace {

using testkit::FakeGameServer;

std::shared_ptr<SprotoType::SPDialogData> Dialog(int id, int chr) {
    auto r = std::make_shared<SprotoType::SPDialogData>();
    r->set_id(id);
    r->set_chr(chr);
    return r;
}

// The result goes into the record, which the proxy reads, and into the reply's header as well.
FakeGameServer::Reply DialogsReply(std::vector<std::shared_ptr<SprotoType::SPDialogData>> records, int result = 0) {
    auto rsp = std::make_shared<SprotoType::PGetSPDialogs::response>();
    rsp->set_result(result);
    rsp->set_data(std::make_shared<std::vector<std::shared_ptr<SprotoType::SPDialogData>>>(std::move(records)));
    return {rsp, result, {}};
}

// The casts pick the response type that has an item list to fill; any other record comes back
// unchanged. This lets both finish protocols share one helper.
std::shared_ptr<sproto::Record> Items(std::shared_ptr<sproto::Record> rsp, std::vector<int> itemIds) {
    auto list = std::make_shared<std::vector<std::shared_ptr<SprotoType::ItemData>>>();
    for (int id : itemIds) {
        auto item = std::make_shared<SprotoType::ItemData>();
        item->set_item_id(id);
        item->set_count(1);
        list->push_back(item);
    }
    if (auto* eds = dynamic_cast<SprotoType::PFinishEDS::response*>(rsp.get())) eds->set_items(list);
    if (auto* dream = dynamic_cast<SprotoType::PFinishDream::response*>(rsp.get())) dream->set_items(list);
    return rsp;
}

class EDSProxyNetTest : public nettest::NetTest {
protected:
    void SetUp() override {
        nettest::NetTest::SetUp();
        // Scene 101 can light the badge of character 2, its row being type 2. Dialogue 1 gets type
        // 3 on purpose, so it can enter the replay list only through its id.
        storytest::WriteTable(world, "EdsTable", R"({"id":1,"edsID":101,"type":2,"character":2})");
        storytest::WriteTable(world, "SPDialogueTable", R"({"id":1,"chr":1,"type":3},{"id":4002,"chr":2,"type":2})");
        // The look-up of an item row serves as the probe: a toast asks for its row here, so the
        // order of ids in toasted is the order of the toasts.
        uitest::StandDialogTables::Stand().items = [this](int itemId) -> std::optional<DialogItemRow> {
            toasted.push_back(itemId);
            return std::nullopt;  // no row: the toast itself is not shown
        };
        ASSERT_TRUE(ConnectNow());
    }
    // What the server received, without the heartbeat that login also starts.
    std::vector<int> Tags() const {
        std::vector<int> out;
        for (const auto& r : server.Received())
            if (r.tag != Protocol::PHeartbeatReq::Tag) out.push_back(r.tag);
        return out;
    }
    std::vector<int> toasted;
};

TEST_F(EDSProxyNetTest, LoginFetchesScenesDreamsAndDialoguesInThatOrder) {
    server.SetHandler(Protocol::PGetEDS::Tag, [](const FakeGameServer::Request&) -> std::optional<FakeGameServer::Reply> {
        auto rsp = std::make_shared<SprotoType::PGetEDS::response>();
        auto scene = std::make_shared<SprotoType::EDSData>();
        scene->set_id(101);
        scene->set_chr(2);
        rsp->set_data(std::make_shared<std::vector<std::shared_ptr<SprotoType::EDSData>>>(1, scene));
        return FakeGameServer::Reply{rsp, 0, {}};
    });
    server.SetHandler(Protocol::PGetSPDialogs::Tag,
                      [](const FakeGameServer::Request&) { return DialogsReply({Dialog(1, 1), Dialog(4002, 2)}); });

    StoryFeature::Install();
    ProxyManager::Instance()->Init();
    auto* eds = ProxyManager::GetProxy<EDSProxy>();
    ASSERT_NE(eds, nullptr);
    EXPECT_EQ(ProxyManager::GetProxy("EDSProxy"), eds);

    QEventSystem::SendEvent(GameSystemEvents::OnLoginComplete);
    // Both conditions matter: no pending request means the replies were handled, and three tags
    // mean that all the login fetches reached the server.
    ASSERT_TRUE(PumpUntil([&] { return NetSender::PendingCount() == 0 && Tags().size() == 3; }));
    EXPECT_EQ(Tags(), (std::vector<int>{Protocol::PGetEDS::Tag, Protocol::PGetDreams::Tag, Protocol::PGetSPDialogs::Tag}));
    EXPECT_TRUE(eds->GetRedPoint({EDSProxy::kSceneBadge, 2}));
    // Dialogue 1 is listed for its row id and 4002 for type 2, each under the chr of its record.
    EXPECT_EQ(eds->GetAllVideoSpDialog().at(1).size(), 1u);
    EXPECT_EQ(eds->GetAllVideoSpDialog().at(2).size(), 1u);

    // A push reaches the bound handler; after a restart's removal it no longer does.
    int updates = 0;
    EventToken token = QEventSystem::Subscribe(GameSystemEvents::OnEDSDataUpdate, [&](int, const EventArgs&) { ++updates; });
    // The same scene comes back with state 1. It replaces the stored record with state 0, and
    // since it was the only type 2 scene of character 2, the badge goes out.
    auto push = std::make_shared<SprotoType::PUpdateEDSData::request>();
    auto played = std::make_shared<SprotoType::EDSData>();
    played->set_id(101);
    played->set_chr(2);
    played->set_state(1);
    push->set_data(std::make_shared<std::vector<std::shared_ptr<SprotoType::EDSData>>>(1, played));
    server.Push(Protocol::PUpdateEDSData::Tag, push);
    // The event is sent after the merge, so once the counter moves the badge can be read without
    // further pumping.
    ASSERT_TRUE(PumpUntil([&] { return updates == 1; }));
    EXPECT_FALSE(eds->GetRedPoint({EDSProxy::kSceneBadge, 2}));
    ProxyManager::Instance()->UnInit();
    EXPECT_FALSE(NetReceiver::GetHandler<Protocol::PUpdateEDSData>());
}

TEST_F(EDSProxyNetTest, OnlyTheLastWaitingCallerRunsAndAFailedFetchStillCallsIt) {
    auto eds = std::make_shared<EDSProxy>();
    std::vector<std::string> calls;
    // Holding the replies keeps both requests open together. If the first were answered at once,
    // its callback would run before the second call could replace it.
    server.HoldReplies(Protocol::PGetSPDialogs::Tag);
    int reply = 0;
    // The counter makes the first reply succeed with dialogue 4002, and every later one fail with
    // result 5 and an empty list.
    server.SetHandler(Protocol::PGetSPDialogs::Tag, [&reply](const FakeGameServer::Request&) {
        return ++reply == 1 ? DialogsReply({Dialog(4002, 2)}) : DialogsReply({}, 5);
    });
    eds->RequestGetAllSPDialog([&] { calls.push_back("first"); });
    eds->RequestGetAllSPDialog([&] { calls.push_back("second"); });
    ASSERT_TRUE(ServerGot(Protocol::PGetSPDialogs::Tag, 2));
    server.ReleaseHeld();
    ASSERT_TRUE(PumpUntil([&] { return NetSender::PendingCount() == 0; }));
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));  // at the first reply; the second finds none

    // A failed fetch runs its caller and keeps the records.
    eds->RequestGetAllSPDialog([&] { calls.push_back("third"); });
    ASSERT_TRUE(PumpUntil([&] { return calls.size() == 2; }));
    EXPECT_EQ(calls.back(), "third");
    // Dialogue 4002 from the first reply is still there after two failed ones. Had a failed reply
    // been applied, its empty list would have cleared the group.
    EXPECT_EQ(eds->GetSPDialogByChr(2).size(), 1u);
    EXPECT_FALSE(eds->_GetSpCallback);
}

TEST_F(EDSProxyNetTest, ASingleDialogueRecordGoesToTheCallerOnlyOnSuccess) {
    // Three outcomes by id: 4002 succeeds; 4003 carries a record but result 9, so the result alone
    // must stop it; 4004 has no response record at all, so the cast in the proxy gives null.
    server.SetHandler(Protocol::PGetSPDialogData::Tag, [](const FakeGameServer::Request& r) {
        auto req = std::dynamic_pointer_cast<SprotoType::PGetSPDialogData::request>(r.record);
        auto rsp = std::make_shared<SprotoType::PGetSPDialogData::response>();
        const int id = req ? req->id() : 0;
        if (id == 4004) return FakeGameServer::Reply{nullptr, 9, "no such dialogue"};  // the header alone
        rsp->set_result(id == 4002 ? 0 : 9);
        rsp->set_data(Dialog(id, 2));
        return FakeGameServer::Reply{rsp, 0, {}};
    });
    auto eds = std::make_shared<EDSProxy>();
    std::vector<int> got;
    // A null record would be noted as -1, so the check on got also shows that no caller was run
    // with an empty answer.
    eds->RequestSpdialog(4002, [&](const EDSProxy::SPRecord& r) { got.push_back(r ? r->id() : -1); });
    eds->RequestSpdialog(4003, [&](const EDSProxy::SPRecord& r) { got.push_back(r ? r->id() : -1); });
    eds->RequestSpdialog(4004, [&](const EDSProxy::SPRecord& r) { got.push_back(r ? r->id() : -1); });
    ASSERT_TRUE(PumpUntil([&] { return NetSender::PendingCount() == 0 && server.ReceivedCount() == 3; }));
    EXPECT_EQ(got, (std::vector<int>{4002}));
    EXPECT_TRUE(eds->allSPDic.empty());  // not stored
}

TEST_F(EDSProxyNetTest, FinishReportsCarryTheCallersRecordAndToastTheRewards) {
    server.SetHandler(Protocol::PFinishEDS::Tag, [](const FakeGameServer::Request&) {
        return FakeGameServer::Reply{Items(std::make_shared<SprotoType::PFinishEDS::response>(), {7, 8}), 0, {}};
    });
    int dreams = 0;
    // The first dream report gets result 0 and the second gets 4, yet both carry item 9. A single
    // 9 among the toasts therefore shows that the result was checked, not that the list was empty.
    server.SetHandler(Protocol::PFinishDream::Tag, [&dreams](const FakeGameServer::Request&) {
        auto rsp = std::make_shared<SprotoType::PFinishDream::response>();
        rsp->set_result(++dreams == 1 ? 0 : 4);
        return FakeGameServer::Reply{Items(rsp, {9}), 0, {}};
    });
    auto eds = std::make_shared<EDSProxy>();
    auto report = std::make_shared<SprotoType::EDSReqData>();
    report->set_id(101);
    report->set_data("021");
    report->set_rewards(std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{3, 5}));
    eds->RequestFinishEDS(report);
    eds->RequestFinishDream(12);
    eds->RequestFinishDream(13);  // refused: no toast
    eds->RequestUnlockEDS(101);
    // Four requests are counted: one scene report, two dream reports and the unlock, whose reply
    // changes nothing in the proxy.
    ASSERT_TRUE(PumpUntil([&] { return NetSender::PendingCount() == 0 && server.ReceivedCount() == 4; }));
    EXPECT_EQ(toasted, (std::vector<int>{7, 8, 9}));

    // The server's log keeps the order of sending, so index 0 is the scene report, 1 the accepted
    // dream and 3 the unlock.
    const auto received = server.Received();
    auto sent = std::dynamic_pointer_cast<SprotoType::PFinishEDS::request>(received.at(0).record);
    ASSERT_TRUE(sent && sent->data());
    EXPECT_EQ(sent->data()->id(), 101);
    EXPECT_EQ(sent->data()->data(), "021");
    EXPECT_EQ(*sent->data()->rewards(), (std::vector<int32_t>{3, 5}));
    auto dream = std::dynamic_pointer_cast<SprotoType::PFinishDream::request>(received.at(1).record);
    ASSERT_TRUE(dream);
    EXPECT_EQ(dream->id(), 12);
    EXPECT_EQ(received.at(3).tag, Protocol::PUnclockEDS::Tag);
}

}  // namespace
}  // namespace Norvane
