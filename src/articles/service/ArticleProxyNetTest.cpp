// The article service and the reading requests on the wire, against the local test server.
#include "articles/service/ArticleProxy.h"

#include "articles/ArticleTestSupport.h"
#include "articles/ArticlesFeature.h"
#include "player/PlayerFeature.h"
#include "articles/service/CommonArticleReading.h"
#include "core/services/ProxyManager.h"
#include "net/NetReceiver.h"
#include "net/NetTestSupport.h"
#include "protocol/SprotoType/ArticleData.h"
#include "protocol/SprotoType/ArticleDataDesc.h"
#include "protocol/SprotoType/ArticleDataReq.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PExitReadArticle.h"
#include "protocol/SprotoType/PFinishArticle.h"
#include "protocol/SprotoType/PGetArticles.h"
#include "protocol/SprotoType/PReadArticle.h"
#include "protocol/SprotoType/PReadArticleBranch.h"
#include "protocol/SprotoType/PReadArticleScan.h"
#include "protocol/SprotoType/PUpdateArticlesData.h"
#include "guide/GuideProxy.h"
#include "protocol/SprotoType/PGetGuide.h"
#include "ui/widgets/RefetchGuideData.h"
#include "ui/widgets/UGUIHelper.h"

namespace Norvane {
namespace {

using testkit::FakeGameServer;
using Records = std::vector<std::shared_ptr<SprotoType::ArticleData>>;

// The reward flags are left unset, so a record made here has no level reward until the test sets
// one.
std::shared_ptr<SprotoType::ArticleData> Rec(int id, int chr, int state) {
    auto r = std::make_shared<SprotoType::ArticleData>();
    r->set_id(id);
    r->set_chr_id(chr);
    r->set_state(state);
    return r;
}

// Keeps the list's order, so comparing the result also checks where a record was placed.
std::vector<int> Ids(const Records& records) {
    std::vector<int> ids;
    for (const auto& r : records) ids.push_back(r->id());
    return ids;
}

sproto::List<std::int32_t> List(std::vector<std::int32_t> v) { return std::make_shared<std::vector<std::int32_t>>(std::move(v)); }

// Null when the request holds another record type, so tests assert on the result before they read
// it.
template <class Req>
std::shared_ptr<Req> RequestOf(const FakeGameServer::Request& r) {
    return std::dynamic_pointer_cast<Req>(r.record);
}

// Block 0 leads on to block 1 and has no ending (-1); block 1 leads to ending 1, whose docId is
// 900. Tests that finish a reading have to move to block 1 to reach it.
constexpr const char* kArticle = R"({"Id":3101,"BlockNodes":[
    {"ID":0,"text":"start <OB TI=101>word</OB>","blockType":1,"linkPort":[{"outBlock":1,"outEnding":-1}]},
    {"ID":1,"text":"end","linkPort":[{"outBlock":-1,"outEnding":1}]}],
    "EndingNodes":[{"ID":1,"docId":900}],
    "Events":[{"ID":101,"TextType":0,"Res":"5"},{"ID":102,"TextType":2,"Res":"6"}]})";

// Gives each test freshly started services, a connected local server and three cards of which only
// 3101 can be read.
class ArticleProxyNetTest : public nettest::NetTest {
protected:
    void SetUp() override {
        nettest::NetTest::SetUp();
        // Card 3101 costs 2 points a scan, which the resumed reading below counts on.
        articletest::WriteTable(world, "ArticleAttrTable", R"(
            {"id":3101,"chr":1,"type":1,"articleID":3101,"comsume":2,"isNowVersion":true},
            {"id":3102,"chr":1,"type":1,"articleID":3102,"comsume":1,"isNowVersion":true},
            {"id":3103,"chr":1,"type":1,"articleID":3103,"comsume":1,"isNowVersion":true})");
        // The rows are steps: an RP from 0 up to 99 gives 5 points, and 100 gives 6.
        articletest::WriteTable(world, "DeepDivingConsumeTable",
                                R"({"id":1,"rp":0,"actionPoiont":5},{"id":2,"rp":100,"actionPoiont":6})");
        articletest::WriteContent(world, "Data/Article/1/3101.json", kArticle);
        // 3102 has no file; 3103's has no first block.
        articletest::WriteContent(world, "Data/Article/1/3103.json", R"({"Id":3103,"BlockNodes":[{"ID":4,"text":"x"}]})");
        // Pausing the popups keeps the toasts queued, so that ToastsWaiting can count them.
        PopWndManager::Instance()->PausePop(true);
        ASSERT_TRUE(ConnectNow());
        PlayerFeature::Install();
        ArticlesFeature::Install();
        ProxyManager::RegisterService<GuideProxy>("GuideProxy");  // the finish fetches the guides again
        ProxyManager::Instance()->Init();
        // Fetched only after Init. The services belong to ProxyManager, so this pointer is of no
        // use once UnInit has run.
        proxy = ProxyManager::GetProxy<ArticleProxy>();
        ASSERT_NE(proxy, nullptr);
        // The 40 is character 1's resonance; it lies below the step at 100, so readings start with
        // 5 points.
        articletest::SetCharacters({{1, {0, 40, 0}}});
    }
    void TearDown() override {
        // The services go first, while the network they are registered with is still up.
        ProxyManager::Instance()->UnInit();
        nettest::NetTest::TearDown();
    }
    // The handler keeps its own copy of the list and answers every later fetch with it until it is
    // replaced. The list is sent with a failing result too.
    void ServeArticles(Records records, int result = 0) {
        server.SetHandler(Protocol::PGetArticles::Tag, [records, result](const FakeGameServer::Request&) {
            auto rsp = std::make_shared<SprotoType::PGetArticles::response>();
            rsp->set_result(result);
            rsp->set_data(std::make_shared<Records>(records));
            return std::optional<FakeGameServer::Reply>(FakeGameServer::Reply{rsp, result, {}});
        });
    }
    // Waits for the request to arrive and for no reply to be outstanding; the count alone would be
    // reached before the client has handled the answer. The n is the total since the connection,
    // not since the last call.
    bool Settled(int tag, std::size_t n) {
        return PumpUntil([&] { return server.CountOf(tag) >= n && NetSender::PendingCount() == 0; });
    }

    ArticleProxy* proxy = nullptr;
};

TEST_F(ArticleProxyNetTest, LoginFetchesTheRecordsAndAPushReplacesInPlaceOrAppends) {
    auto second = Rec(3102, 1, 0);
    // This flag is set so that its loss after the push shows a replaced record, not a merged one.
    second->set_star_1(1);
    ServeArticles({Rec(3101, 1, 0), second});
    QEventSystem::SendEvent(GameSystemEvents::OnLoginComplete);
    ASSERT_TRUE(Settled(Protocol::PGetArticles::Tag, 1));
    EXPECT_EQ(Ids(*proxy->ArticleData), (std::vector<int>{3101, 3102}));
    EXPECT_TRUE(proxy->HasLevelReward(3102));

    std::vector<std::size_t> posted;
    EventToken token = QEventSystem::Subscribe(GameSystemEvents::OnArticleDataUpdate, [&](int, const EventArgs& args) {
        const auto* list = EventArg::Get<sproto::RecordList<SprotoType::ArticleData>>(args, 0);
        posted.push_back(list && *list ? (*list)->size() : 0);
    });
    auto push = std::make_shared<SprotoType::PUpdateArticlesData::request>();
    // 3102 is already in the list and has to keep its place; 3201 is new and has to go to the end.
    push->set_data(std::make_shared<Records>(Records{Rec(3102, 1, 3), Rec(3201, 2, 0)}));
    server.Push(Protocol::PUpdateArticlesData::Tag, push);
    // Waits for the event itself, since a push answers no request and leaves nothing pending to
    // wait on.
    ASSERT_TRUE(PumpUntil([&] { return !posted.empty(); }));
    EXPECT_EQ(posted, (std::vector<std::size_t>{3})) << "posted once, with the whole list";
    EXPECT_EQ(Ids(*proxy->ArticleData), (std::vector<int>{3101, 3102, 3201}));
    EXPECT_TRUE(proxy->ArticleIsComplete(3102));
    EXPECT_FALSE(proxy->HasLevelReward(3102)) << "the whole record is replaced, not merged";

    // Removing the services runs OnRemove, which has to take the push handler out of the receiver.
    ProxyManager::Instance()->UnInit();
    EXPECT_FALSE(NetReceiver::GetHandler<Protocol::PUpdateArticlesData>());
}

TEST_F(ArticleProxyNetTest, AFailedFetchKeepsTheList) {
    ServeArticles({Rec(3101, 1, 0)});
    proxy->GetArticlesFromServer();
    ASSERT_TRUE(Settled(Protocol::PGetArticles::Tag, 1));
    // The failing reply carries an empty list, so a handler that ignored the result would wipe
    // 3101.
    ServeArticles({}, 7);
    proxy->GetArticlesFromServer();
    ASSERT_TRUE(Settled(Protocol::PGetArticles::Tag, 2));
    EXPECT_EQ(Ids(*proxy->ArticleData), (std::vector<int>{3101}));
    // A success without a list empties it.
    server.SetHandler(Protocol::PGetArticles::Tag, [](const FakeGameServer::Request&) {
        // The data field is left unset here, unlike the empty list above, so the branch for a
        // success without data is taken.
        return std::optional<FakeGameServer::Reply>(
            FakeGameServer::Reply{std::make_shared<SprotoType::PGetArticles::response>(), 0, {}});
    });
    proxy->GetArticlesFromServer();
    ASSERT_TRUE(Settled(Protocol::PGetArticles::Tag, 3));
    EXPECT_TRUE(proxy->ArticleData->empty());
}

// A card that cannot be read (no file, no row, no first block) is refused with a toast and the
// server is not asked, so it spends nothing and keeps no reading; the reading loaded before stays.
TEST_F(ArticleProxyNetTest, ACardWithoutAReadableArticleIsRefusedWithoutAskingTheServer) {
    ASSERT_TRUE(proxy->LoadData(3101, false));
    ASSERT_TRUE(Settled(Protocol::PReadArticle::Tag, 1));
    // Kept to compare by pointer later: the loop checks that it is still the same article object,
    // not an equal one.
    const auto article = proxy->SData();
    // Each card fails at a different step of LoadArticle: 3102 at the file, 3103 at block 0 and
    // 999 at the row.
    for (int card : {3102, 3103, 999}) {
        SCOPED_TRACE(card);
        EXPECT_FALSE(ArticleProxy::CanRead(card));
        EXPECT_FALSE(proxy->LoadData(card, true));
        // Gives a request sent by mistake a few frames to reach the server before the count is
        // checked.
        world.StepFrames(3, 0.0);
        EXPECT_EQ(server.CountOf(Protocol::PReadArticle::Tag), 1u);
        EXPECT_EQ(proxy->SData(), article);
        ASSERT_TRUE(proxy->CurArticleAttr.has_value());
        EXPECT_EQ(proxy->CurArticleAttr->id, 3101);
    }
    // Three cards, each refused once by CanRead and once by LoadData, make six toasts.
    EXPECT_EQ(articletest::ToastsWaiting(ArticleProxy::NoArticleText), 6);
    EXPECT_TRUE(ArticleProxy::CanRead(3101));
    // An id below 1 asks nothing and says nothing.
    EXPECT_FALSE(proxy->LoadData(0, false));
    world.StepFrames(3, 0.0);
    EXPECT_EQ(server.CountOf(Protocol::PReadArticle::Tag), 1u);
}

// A reading resumed after 3 scans, each costing 2 of 5 points: the third no longer fits.
TEST_F(ArticleProxyNetTest, AResumedReadingPaysItsScansAgain) {
    server.SetHandler(Protocol::PReadArticle::Tag, [](const FakeGameServer::Request&) {
        auto desc = std::make_shared<SprotoType::ArticleDataDesc>();
        desc->set_id(3101);
        // Event 101 is in both lists on purpose: it has to appear once in the merged result.
        desc->set_events(List({101}));
        desc->set_reading_blocks(List({0}));
        desc->set_reading_events(List({102, 101}));
        desc->set_reading_scan_count(3);
        desc->set_using_scan_buff(1);
        auto rsp = std::make_shared<SprotoType::PReadArticle::response>();
        rsp->set_data(desc);
        return std::optional<FakeGameServer::Reply>(FakeGameServer::Reply{rsp, 0, {}});
    });
    // The record has to be in the list before LoadData, because the reply handler restores the
    // events and scans only for a card that has one.
    auto record = Rec(3101, 1, 0);
    proxy->ArticleData = std::make_shared<std::vector<std::shared_ptr<SprotoType::ArticleData>>>(std::vector<std::shared_ptr<SprotoType::ArticleData>>{record});
    proxy->LoadData(3101, false);
    ASSERT_NE(proxy->SData(), nullptr);
    ASSERT_TRUE(proxy->CurNode.has_value());
    EXPECT_EQ(proxy->CurNode->ID, 0);
    // Checked before the reply is handled, so these values come from LoadData alone.
    EXPECT_EQ(proxy->MaxActionPoint, 5) << "resonance 40: the row from 0";
    ASSERT_TRUE(Settled(Protocol::PReadArticle::Tag, 1));
    // 5 less 2 is 3, less 2 is 1; the third scan needs 2, so it is refused with one toast and 1
    // point is left.
    EXPECT_EQ(proxy->CurActionPoint, 1);
    EXPECT_EQ(proxy->MaxActionPoint, 5);
    EXPECT_EQ(articletest::ToastsWaiting(ArticleProxy::NoActionPointText), 1);
    // The recorded 101 comes first, then 102 from the interrupted reading; the second 101 is
    // dropped.
    EXPECT_EQ(proxy->events, (std::vector<int>{101, 102}));
    // The service works on the same record object as the test, so what it took from the reply can
    // be read here.
    EXPECT_EQ(record->reading_scan_count(), 3);
    EXPECT_EQ(record->using_scan_buff(), 1);
    ASSERT_TRUE(record->reading_events());
    // The record keeps the server's order, unlike the merged list of the service.
    EXPECT_EQ(*record->reading_events(), (std::vector<std::int32_t>{102, 101}));
    EXPECT_EQ(proxy->GetEventData(101)->Res, "5");
}

TEST_F(ArticleProxyNetTest, AFailedReadLeavesTheReadingAlone) {
    server.SetHandler(Protocol::PReadArticle::Tag, [](const FakeGameServer::Request&) {
        auto rsp = std::make_shared<SprotoType::PReadArticle::response>();
        rsp->set_result(12);
        auto desc = std::make_shared<SprotoType::ArticleDataDesc>();
        // The failing reply carries an event, so an empty list afterwards shows that its data was
        // not used.
        desc->set_events(List({101}));
        rsp->set_data(desc);
        return std::optional<FakeGameServer::Reply>(FakeGameServer::Reply{rsp, 12, {}});
    });
    proxy->LoadData(3101, false);
    ASSERT_TRUE(Settled(Protocol::PReadArticle::Tag, 1));
    EXPECT_TRUE(proxy->events.empty());
    EXPECT_EQ(proxy->CurActionPoint, 5);
}

TEST_F(ArticleProxyNetTest, FinishingReportsTheReadingAndHandsOnTheItems) {
    auto guide = [&] { return server.CountOf(Protocol::PGetGuide::Tag); };
    int result = 0;
    // The result is captured by reference, so changing the variable later turns the same handler
    // into a failing one.
    server.SetHandler(Protocol::PFinishArticle::Tag, [&result](const FakeGameServer::Request&) {
        auto rsp = std::make_shared<SprotoType::PFinishArticle::response>();
        rsp->set_result(result);
        auto items = std::make_shared<std::vector<std::shared_ptr<SprotoType::ItemData>>>();
        for (int id : {7001, 7002}) {
            items->push_back(std::make_shared<SprotoType::ItemData>());
            items->back()->set_item_id(id);
        }
        rsp->set_data(items);
        rsp->set_sp_id(0);
        return std::optional<FakeGameServer::Reply>(FakeGameServer::Reply{rsp, result, {}});
    });
    proxy->LoadData(3101, false);
    ASSERT_TRUE(Settled(Protocol::PReadArticle::Tag, 1));
    // Set by hand, because no reader runs in this test to note the blocks.
    proxy->blocks = {0, 1};
    proxy->SetEventState(101, 2);
    // Block 0 has no ending to note, so the reading is moved to block 1 before AddEnding.
    proxy->CurNode = *proxy->SData()->GetNodeById(1);
    proxy->AddEnding();

    std::vector<int> got;
    // Starts at -1 so that the 0 expected later can only come from the reply.
    int spId = -1;
    proxy->FinishArticle([&](const ArticleProxy::Items& items, int sp) {
        for (const auto& item : *items) got.push_back(item->item_id());
        spId = sp;
    });
    ASSERT_TRUE(Settled(Protocol::PFinishArticle::Tag, 1));
    EXPECT_EQ(got, (std::vector<int>{7001, 7002}));
    EXPECT_EQ(spId, 0);
    // The guide request is sent from inside the finish reply's handler, so it needs a wait of its
    // own.
    ASSERT_TRUE(Settled(Protocol::PGetGuide::Tag, 1));
    EXPECT_EQ(guide(), 1u);
    std::shared_ptr<SprotoType::PFinishArticle::request> req;
    // Without a break the loop ends with the latest finish request; at this point there is just
    // one.
    for (const auto& r : server.Received())
        if (r.tag == Protocol::PFinishArticle::Tag) req = RequestOf<SprotoType::PFinishArticle::request>(r);
    ASSERT_TRUE(req && req->data());
    const auto& data = *req->data();
    EXPECT_EQ(data.id(), 3101);
    EXPECT_EQ(*data.events(), (std::vector<std::int32_t>{101}));
    EXPECT_EQ(*data.blocks(), (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(data.ending_id(), 1);
    EXPECT_EQ(data.ending_doc_id(), 900);

    // A failed finish calls nothing.
    result = 3;
    // Emptied because the first finish filled it; this reply carries items too, so an entry now
    // would mean action was called.
    got.clear();
    proxy->FinishArticle([&](const ArticleProxy::Items&, int) { got.push_back(0); });
    ASSERT_TRUE(Settled(Protocol::PFinishArticle::Tag, 2));
    EXPECT_TRUE(got.empty());
    // Still the one request from the first finish: a failure does not ask for the guide state.
    EXPECT_EQ(guide(), 1u);
}

TEST_F(ArticleProxyNetTest, ARestartDropsTheRepliesStillOnTheWay) {
    // Held before the fetch is sent, so the reply is sure to be outstanding when the services
    // restart.
    server.HoldReplies(Protocol::PGetArticles::Tag);
    ServeArticles({Rec(3101, 1, 0)});
    proxy->GetArticlesFromServer();
    // Settled would not return here: with the reply held back, the request stays pending.
    ASSERT_TRUE(ServerGot(Protocol::PGetArticles::Tag, 1));
    ProxyManager::Instance()->UnInit();
    ProxyManager::Instance()->Init();  // the old service is gone
    // The fixture's proxy still points to the old service, so the new one has to be fetched.
    ArticleProxy* fresh = ProxyManager::GetProxy<ArticleProxy>();
    server.ReleaseHeld();
    ASSERT_TRUE(PumpUntil([&] { return NetSender::PendingCount() == 0; }));
    // The late reply belonged to the old service and must not fill the new one's list.
    EXPECT_TRUE(fresh->ArticleData->empty());
}

TEST_F(ArticleProxyNetTest, TheReadingRequestsOfTheCommonService) {
    CommonArticleReading::RequestReadArticleBranch(3101, 5);
    CommonArticleReading::RequestReadArticleScan(3101, {101, 102});
    // Starts at -1 for no reply and becomes -2 for a reply of another type, so 0 proves a proper
    // answer.
    int exitResult = -1;
    CommonArticleReading::RequestExitReadArticle([&](const RecordPtr& r) {
        auto rsp = std::dynamic_pointer_cast<SprotoType::PExitReadArticle::response>(r);
        exitResult = rsp ? rsp->result() : -2;
    });
    ASSERT_TRUE(Settled(Protocol::PExitReadArticle::Tag, 1));
    EXPECT_EQ(exitResult, 0);
    std::vector<int> tags;
    // Heartbeats are left out because they come by time, not by the calls made here.
    for (const auto& r : server.Received())
        if (r.tag != Protocol::PHeartbeatReq::Tag) tags.push_back(r.tag);
    // The order is that of the calls: branch, scan, exit.
    EXPECT_EQ(tags, (std::vector<int>{3010, 3011, 3016}));
    // Counted back from the end: the branch request is third from last, the scan second and the
    // exit last.
    auto branch = RequestOf<SprotoType::PReadArticleBranch::request>(server.Received()[server.Received().size() - 3]);
    ASSERT_NE(branch, nullptr);
    EXPECT_EQ(branch->id(), 3101);
    EXPECT_EQ(branch->block(), 5);
    auto scan = RequestOf<SprotoType::PReadArticleScan::request>(server.Received()[server.Received().size() - 2]);
    ASSERT_TRUE(scan && scan->events());
    EXPECT_EQ(*scan->events(), (std::vector<std::int32_t>{101, 102}));
}

// A card read and finished without the reader (the framework's entry): the read without the
// scan bonus, then the finish with nothing read, then the guide state.
TEST_F(ArticleProxyNetTest, TheFrameworkFinishesACardWithoutTheReader) {
    int guide = 0;
    // Stands in for the guide refresh, so the test counts the call instead of looking for a
    // request.
    Ports::StandEntry<RefetchGuideData>([&](const RefetchGuideData&) { ++guide; });
    // Card 3102 has no article file, so this also shows that the entry does not go through
    // LoadData, which would refuse it.
    UGUIHelper::FinishArticle(3102);
    ASSERT_TRUE(Settled(Protocol::PFinishArticle::Tag, 1));
    EXPECT_EQ(guide, 1);
    // The read comes just before the finish, which is the last request received.
    auto read = RequestOf<SprotoType::PReadArticle::request>(server.Received()[server.Received().size() - 2]);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->id(), 3102);
    EXPECT_EQ(read->use_scan_buff(), 0);
    auto finish = RequestOf<SprotoType::PFinishArticle::request>(server.Received().back());
    ASSERT_TRUE(finish && finish->data());
    EXPECT_EQ(finish->data()->id(), 3102);
    // The lists are set empty; the codec leaves an empty list off the wire.
    EXPECT_TRUE(!finish->data()->events() || finish->data()->events()->empty());
    EXPECT_TRUE(!finish->data()->blocks() || finish->data()->blocks()->empty());
    // No block was read, so no ending was noted and the id is still 0.
    EXPECT_EQ(finish->data()->ending_id(), 0);
}

}  // namespace
}  // namespace Norvane
