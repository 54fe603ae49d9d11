// The store service: the two pushes' merge rules, the badges, the tables, and the requests on
// the wire.
#include "shop/StoreTestSupport.h"

#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/services/CommonProxy.h"
#include "engine/Preferences.h"
#include "player/RedPointModuleType.h"
#include "protocol/SprotoType/PBuyGoods.h"
#include "protocol/SprotoType/PGetShopData.h"
#include "protocol/SprotoType/PRefreshShop.h"
#include "protocol/SprotoType/PUpdateGoodsData.h"
#include "protocol/SprotoType/PUpdateShopData.h"
#include "shop/GoodsModel.h"
#include "shop/ShopRefreshModel.h"

namespace Norvane::storetest {
namespace {

using SprotoType::ShopData;

// Calling the service's handler with this request takes the network out of the test, so a push is
// merged and posted before the next line runs.
std::shared_ptr<SprotoType::PUpdateShopData::request> ShopPush(std::shared_ptr<ShopData> data) {
    auto push = std::make_shared<SprotoType::PUpdateShopData::request>();
    push->set_data(std::move(data));
    return push;
}

std::shared_ptr<SprotoType::PUpdateGoodsData::request> GoodsPush(std::vector<Offer> offers) {
    auto push = std::make_shared<SprotoType::PUpdateGoodsData::request>();
    push->set_data(List(std::move(offers)));
    return push;
}

// Order is kept, so a comparison checks each offer's place in the list as well as its ids. A null
// list gives an empty result and fails the comparison instead of crashing.
std::vector<std::pair<int, int>> IdsAndIdx(const Offers& list) {
    std::vector<std::pair<int, int>> out;
    if (list)
        for (const auto& o : *list) out.emplace_back(o->id(), o->idx());
    return out;
}

// Records what the service posts: one counter per event and the argument of the latest one. A test
// can so tell a push that was merged silently from one that was also announced, and can look at
// what the listeners were given.
class StoreProxyTest : public StoreTest {
protected:
    void SetUp() override {
        // The base set-up starts the services and connects first, so events posted during it are
        // not counted by the subscriptions made here.
        StoreTest::SetUp();
        shopEvents = QEventSystem::Subscribe(GameSystemEvents::OnShopDataUpdate, [this](int, const EventArgs& args) {
            ++shopPosted;
            const auto* pushed = EventArg::Get<std::shared_ptr<ShopData>>(args, 0);
            // The stored argument is overwritten even when none could be read, so a check cannot
            // pass on the value of an earlier event.
            lastShopArg = pushed ? *pushed : nullptr;
        });
        goodsEvents = QEventSystem::Subscribe(GameSystemEvents::OnGoodsDataUpdate, [this](int, const EventArgs& args) {
            ++goodsPosted;
            const auto* pushed = EventArg::Get<Offers>(args, 0);
            lastGoodsArg = pushed ? *pushed : nullptr;
        });
    }
    int shopPosted = 0, goodsPosted = 0;
    std::shared_ptr<ShopData> lastShopArg;
    Offers lastGoodsArg;
    EventToken shopEvents, goodsEvents;
};

TEST_F(StoreProxyTest, AShopPushCopiesOnlyThePresentFieldsAndAPushedMysteryListAlwaysSetsTheFlag) {
    auto held = Hold(SampleShop());
    held->set_manual_refresh_count(2);
    held->set_dust_shop_desc("描述");
    // Taken before the push, so the later comparison notices if an absent list field replaced or
    // cleared the held one.
    const auto recommend = held->recommend();

    // Only one field is set. The others are absent rather than zero, so the refresh count must
    // stay 2 and the description must not become empty.
    auto onlyExpress = std::make_shared<ShopData>();
    onlyExpress->set_express_state(1);
    store->OnUpdateShopData(ShopPush(onlyExpress));
    EXPECT_EQ(held->express_state(), 1);
    EXPECT_EQ(held->manual_refresh_count(), 2);
    EXPECT_EQ(held->dust_shop_desc(), "描述");
    EXPECT_EQ(held->recommend(), recommend) << "the lists stay as they were";
    EXPECT_EQ(shopPosted, 1);
    // The listeners get the pushed record itself, not the merged one the service holds: this
    // compares the pointers.
    EXPECT_EQ(lastShopArg, onlyExpress);
    EXPECT_EQ(Engine::Preferences::GetInt(StoreProxy::kRefreshPreference), 0) << "no mystery list was pushed";

    // The same mystery list again still marks a new list; a present list replaces the held one whole.
    auto same = std::make_shared<ShopData>();
    same->set_random(List({MakeOffer(1201, 31), MakeOffer(1202, 32), MakeOffer(1203, 33), MakeOffer(1205, 35)}));
    same->set_manual_refresh_count(3);
    store->OnUpdateShopData(ShopPush(same));
    EXPECT_EQ(Engine::Preferences::GetInt(StoreProxy::kRefreshPreference), 1);
    EXPECT_EQ(held->random(), same->random());
    EXPECT_EQ(held->manual_refresh_count(), 3);
    EXPECT_EQ(shopPosted, 2);
}

TEST_F(StoreProxyTest, AGoodsPushReplacesByIdxInPlaceAppendsNewOnesAndLeavesOtherPagesAlone) {
    auto held = Hold(SampleShop());
    // Three ways through the merge. Idx 32 is held by the second mystery offer, so that one is
    // replaced; idx 36 is held by none, and goods row 1206 has typeMain 4 like the other mystery
    // rows, so it is appended there; goods row 900 has typeMain 6, which matches no page, so it is
    // dropped.
    auto soldOut = MakeOffer(1202, 32, 0);
    auto added = MakeOffer(1206, 36);
    auto elsewhere = MakeOffer(900, 99);  // a page the store does not have
    store->OnUpdateGoodsData(GoodsPush({soldOut, added, elsewhere}));
    EXPECT_EQ(IdsAndIdx(held->random()),
              (std::vector<std::pair<int, int>>{{1201, 31}, {1202, 32}, {1203, 33}, {1205, 35}, {1206, 36}}));
    // The pairs above would look the same had the old offer stayed, since id and idx are equal.
    // Only the state, 0 in the push against the default 1, shows that the new record took its
    // place.
    EXPECT_EQ((*held->random())[1]->state(), 0) << "replaced in place";
    // The four other pages are searched here; the mystery page was already compared whole.
    for (const Offers* page : {&held->recommend(), &held->fashion(), &held->catshop(), &held->dust()})
        for (const auto& o : **page) EXPECT_NE(o->id(), 900);
    EXPECT_EQ(goodsPosted, 1);
    ASSERT_TRUE(lastGoodsArg);
    EXPECT_EQ(lastGoodsArg->size(), 3u) << "the event carries the whole pushed list";
}

TEST_F(StoreProxyTest, PushesBeforeTheFirstFetchAndOffersWithoutARowChangeNothingButStillPost) {
    // Nothing has been held yet, so there is no record to merge into. The pushes must not create
    // one, as a partial record would look like a fetched store.
    auto early = std::make_shared<ShopData>();
    early->set_express_state(1);
    store->OnUpdateShopData(ShopPush(early));
    store->OnUpdateGoodsData(GoodsPush({MakeOffer(1201, 31)}));
    EXPECT_EQ(store->GetShopData(), nullptr);
    EXPECT_EQ(shopPosted, 1);
    EXPECT_EQ(goodsPosted, 1);
    // One message for each of the two pushes at the least.
    EXPECT_GE(LogCount("before the store was fetched"), 2);

    auto held = Hold(SampleShop());
    // The goods table has no row 777, so the page of this offer cannot be told. The held mystery
    // list keeps its four offers and the id goes to the log.
    store->OnUpdateGoodsData(GoodsPush({MakeOffer(777, 5)}));
    EXPECT_EQ(held->random()->size(), 4u);
    EXPECT_EQ(LogCount("pushed goods 777 has no row"), 1);
}

TEST_F(StoreProxyTest, TheParcelBadgeIsOnOnlyOnceItHasArrivedAndTheMysteryBadgeFollowsTheServerMark) {
    EXPECT_FALSE(store->GetRedPoint({StoreProxy::kParcelBadge, {}})) << "no record";
    auto held = Hold(SampleShop());
    // Both -1, the value SampleShop starts with, and 0 leave the badge off; only 1 turns it on.
    for (const auto& [state, on] : std::vector<std::pair<int, bool>>{{-1, false}, {0, false}, {1, true}}) {
        held->set_express_state(state);
        EXPECT_EQ(store->GetRedPoint({StoreProxy::kParcelBadge, {}}), on) << state;
    }
    // The mystery badge is read from CommonProxy's red points. The held shop record does not
    // change between the two checks below, so the mark alone switches it.
    auto* common = ProxyManager::GetProxy<CommonProxy>();
    ASSERT_NE(common, nullptr);
    EXPECT_FALSE(store->GetRedPoint({StoreProxy::kMysteryBadge, {}}));
    *common->redPoints.modules[static_cast<int>(RedPointModuleType::MysteryShop)] = {0};
    EXPECT_TRUE(store->GetRedPoint({StoreProxy::kMysteryBadge, {}}));
    // An id that belongs to no badge answers false, even while the mystery mark is set.
    EXPECT_FALSE(store->GetRedPoint({12345, {}}));
}

TEST_F(StoreProxyTest, TheTablesAnswerByIdByTypeAndTheRefreshCount) {
    const GoodsModel& goods = GoodsModel::Instance();
    EXPECT_EQ(goods.GetGoodsById(1101)->priceOnsale, 80);
    EXPECT_EQ(goods.GetGoodsById(4242), nullptr);
    EXPECT_EQ(goods.GetGoodsPrice(1310), 1500);
    EXPECT_EQ(goods.GetGoodsPrice(4242), 0) << "no row: no price";
    std::vector<int> ids;
    // Both numbers must match: typeMain 1 and typeSub 3. The rows come in table order, not by
    // sortPriority, which would separate 1103 with 1 from 1104 with 5 and 1105 with none.
    for (const Goods* row : goods.GetGoodsByType(1, 3)) ids.push_back(row->id);
    EXPECT_EQ(ids, (std::vector<int>{1103, 1104, 1105, 1106}));
    const ShopRefreshModel& refresh = ShopRefreshModel::Instance();
    // The refresh table has rows 1 to 3, so the total is 3 and id 4, one past the last, gives
    // null.
    EXPECT_EQ(refresh.GetTotalRefreshTime(), 3);
    EXPECT_EQ(refresh.GetShopRefreshById(2)->refPrice, 50);
    EXPECT_EQ(refresh.GetShopRefreshById(4), nullptr);
}

TEST_F(StoreProxyTest, TheLoginFetchesTheStoreAndTheRequestsCarryTheirFields) {
    int fetches = 0;
    // The first fetch succeeds and later ones are refused with 7. Each reply carries a newly made
    // record, so the pointer comparison further down would notice if the refused one had been
    // taken.
    server.SetHandler(Protocol::PGetShopData::Tag, [&fetches](const testkit::FakeGameServer::Request&) {
        auto rsp = std::make_shared<SprotoType::PGetShopData::response>();
        rsp->set_result(++fetches == 1 ? 0 : 7);
        rsp->set_data(SampleShop());
        return testkit::FakeGameServer::Reply{rsp, rsp->result(), {}};
    });
    // No fetch is requested here: the login event alone must cause it.
    QEventSystem::SendEvent(GameSystemEvents::OnLoginComplete);
    ASSERT_TRUE(PumpUntil([&] { return store->GetShopData() != nullptr; }));
    const auto first = store->GetShopData();
    EXPECT_EQ(first->random()->size(), 4u);

    // A refused fetch keeps the held record; the callback hears the reply all the same.
    int heard = -1;
    store->RequestGetShopData([&heard](const RecordPtr& reply) {
        heard = std::dynamic_pointer_cast<SprotoType::PGetShopData::response>(reply)->result();
    });
    ASSERT_TRUE(PumpUntil([&] { return heard != -1; }));
    EXPECT_EQ(heard, 7);
    EXPECT_EQ(store->GetShopData(), first);

    store->RequestBuyGoods(33, 4, 2, {});
    store->RequestRefreshShop({});
    // Waiting for both requests comes before the loop, because a loop that found no purchase would
    // check nothing and still pass.
    ASSERT_TRUE(ServerGot(Protocol::PBuyGoods::Tag, 1));
    ASSERT_TRUE(ServerGot(Protocol::PRefreshShop::Tag, 1));
    for (const auto& r : server.Received())
        if (r.tag == Protocol::PBuyGoods::Tag) {
            auto req = std::dynamic_pointer_cast<SprotoType::PBuyGoods::request>(r.record);
            ASSERT_TRUE(req);
            EXPECT_EQ(req->idx(), 33);
            EXPECT_EQ(req->shop_type(), 4);
            EXPECT_EQ(req->num(), 2);
        }
}

}  // namespace
}  // namespace Norvane::storetest
