// The item store: the bag's operations and lookups, the three tab badges, the requests and
// their replies, and the login's fetch.
#include "items/followups/DrawCardResultPanelData.h"
#include "items/followups/ItemFollowUps.h"
#include "items/ArticleRecordIds.h"
#include "items/ItemsTestSupport.h"

#include "core/events/EventSubscriptions.h"
#include "core/events/QEventSystem.h"
#include "net/NetReceiver.h"
#include "protocol/SprotoType/PComposeItem.h"
#include "protocol/SprotoType/PDecomposeItem.h"
#include "protocol/SprotoType/PGetPackage.h"
#include "protocol/SprotoType/PUpdateItemData.h"
#include "protocol/SprotoType/PUseItem.h"
#include "protocol/SprotoType/PUseItem1InN.h"

#include <gtest/gtest.h>

#include <functional>

namespace Norvane {
namespace {

using namespace itemstest;
using testkit::FakeGameServer;

// Counts the package update events during a test and reads the bag back as plain pairs, so a case
// can check the content, the order and the number of events together.
class ItemProxyTest : public ItemsTest {
protected:
    int Updates() const { return updates; }
    // The base set-up runs first, and the listener is added after it, so the count covers what is
    // posted from then on.
    void SetUp() override {
        ItemsTest::SetUp();
        subscriptions.Listen(GameSystemEvents::OnPackageDataUpdate, [this](int, const EventArgs&) { ++updates; });
    }
    // Lists uid and count in bag order. Comparing against this also checks positions, which
    // matters because added entries must go last.
    std::vector<std::pair<int, int>> UidsAndCounts() const {
        std::vector<std::pair<int, int>> out;
        for (const auto& e : *store->items) out.emplace_back(e->item_uid(), e->count());
        return out;
    }
    int updates = 0;
    EventSubscriptions subscriptions;
};

// Runs one kind of operation list per case against a bag that carries over from case to case, so
// each expected bag includes the effects of the rows above it. Reordering the rows would break the
// expectations.
TEST_F(ItemProxyTest, OperationsKeepOneEntryPerUidAndEveryListPostsTheUpdate) {
    store->items = MakeBag({MakeEntry(11, 5, 2), MakeEntry(12, 5, 3)});
    // Uids 11 and 12 both hold item 5, so the count is 2 + 3 = 5, while the entry lookup returns
    // just the first of them.
    EXPECT_EQ(store->GetItemCount(5), 5);
    ASSERT_TRUE(store->GetItemData(5));
    EXPECT_EQ(store->GetItemData(5)->item_uid(), 11) << "the first entry in bag order";
    EXPECT_EQ(store->GetItemCount(77), 0);
    EXPECT_EQ(store->GetItemData(77), nullptr);

    struct Case {
        const char* name;
        ItemProxy::Ops ops;
        std::vector<std::pair<int, int>> bag;  // uid, count after the operations
    };
    const Case cases[] = {
        {"add of a held uid is ignored", MakeOps({MakeOp(1, 11, 5, 9)}), {{11, 2}, {12, 3}}},
        {"set to 0 keeps the entry", MakeOps({MakeOp(0, 12, 5, 0)}), {{11, 2}, {12, 0}}},
        {"add goes to the end", MakeOps({MakeOp(1, 13, 8, 1)}), {{11, 2}, {12, 0}, {13, 1}}},
        {"delete of an unknown uid", MakeOps({MakeOp(-1, 99, 5, 0)}), {{11, 2}, {12, 0}, {13, 1}}},
        {"an unknown op is skipped", MakeOps({MakeOp(7, 11, 5, 50)}), {{11, 2}, {12, 0}, {13, 1}}},
        {"empty list", MakeOps({}), {{11, 2}, {12, 0}, {13, 1}}},
        {"no list", nullptr, {{11, 2}, {12, 0}, {13, 1}}},
        {"in order: delete then add again", MakeOps({MakeOp(-1, 11, 5, 0), MakeOp(1, 11, 5, 4)}), {{12, 0}, {13, 1}, {11, 4}}},
    };
    for (const Case& c : cases) {
        const int before = updates;
        store->ItemOp(c.ops);
        EXPECT_EQ(UidsAndCounts(), c.bag) << c.name;
        // Exactly one event per list, including the empty and the null one, and also for the list
        // that holds two operations.
        EXPECT_EQ(updates, before + 1) << c.name;
    }
    // Item 5 is now held by uid 12 at count 0 and by uid 11, added again at 4, so the sum is 4.
    // Uid 13 holds item 8 and does not count.
    EXPECT_EQ(store->GetItemCount(5), 4) << "a count of 0 counts as 0";
    EXPECT_FALSE(store->DecomposeItem(5));
}

// The operations find their entry by uid however the bag came to be what it is: replaced by a
// reply, grown or emptied and filled again by other hands, or changed by earlier operations.
TEST_F(ItemProxyTest, OperationsFindTheirEntryInTheBagAsItStandsNow) {
    store->items = MakeBag({MakeEntry(1, 5, 1), MakeEntry(2, 5, 1)});
    // Applying an operation first makes the store index this bag. Without it the next cases would
    // start from an unused index and could not show that an outdated one is noticed.
    store->ItemOp(MakeOps({MakeOp(0, 1, 5, 3)}));  // the store has read this bag
    struct Case {
        const char* name;
        std::function<void()> before;  // what changes the bag outside the operations
        ItemProxy::Ops ops;
        std::vector<std::pair<int, int>> bag;
    };
    // The cases build on each other as well. Each changes the bag without telling the store, then
    // applies operations that give the right result just when entries are looked up in the current
    // list.
    const Case cases[] = {
        {"the bag replaced by another list",
         [&] { store->items = MakeBag({MakeEntry(7, 5, 1), MakeEntry(8, 5, 1)}); },
         MakeOps({MakeOp(0, 8, 5, 6), MakeOp(1, 1, 5, 9)}),
         {{7, 1}, {8, 6}, {1, 9}}},
        {"an entry appended by hand", [&] { store->items->push_back(MakeEntry(20, 5, 2)); },
         MakeOps({MakeOp(1, 20, 5, 9), MakeOp(0, 20, 5, 4)}),
         {{7, 1}, {8, 6}, {1, 9}, {20, 4}}},
        {"emptied and filled again to the same size",
         [&] {
             // The list object stays the same and its size is 4 before and after, so neither
             // reveals the change. Uid 7 must count as absent and be appended, 33 must be found
             // and set to 8, and 30 must be removed, which leaves 31, 32, 33, 7.
             store->items->clear();
             for (int uid : {30, 31, 32, 33}) store->items->push_back(MakeEntry(uid, 5, 1));
         },
         MakeOps({MakeOp(1, 7, 5, 2), MakeOp(0, 33, 5, 8), MakeOp(-1, 30, 5, 0)}),
         {{31, 1}, {32, 1}, {33, 8}, {7, 2}}},
        {"removed, added again and set in one list", nullptr,
         MakeOps({MakeOp(-1, 7, 5, 0), MakeOp(1, 7, 5, 5), MakeOp(0, 7, 5, 6), MakeOp(1, 40, 5, 1), MakeOp(-1, 40, 5, 0)}),
         {{31, 1}, {32, 1}, {33, 8}, {7, 6}}},
        {"a repeated uid: the set finds the first, the delete takes both",
         [&] { store->items->push_back(MakeEntry(31, 5, 7)); },
         MakeOps({MakeOp(0, 31, 5, 2)}),
         {{31, 2}, {32, 1}, {33, 8}, {7, 6}, {31, 7}}},
        {"then the delete of that uid", nullptr, MakeOps({MakeOp(-1, 31, 5, 0), MakeOp(1, 31, 5, 3)}),
         {{32, 1}, {33, 8}, {7, 6}, {31, 3}}},
        {"the bag emptied by hand", [&] { store->items->clear(); },
         MakeOps({MakeOp(0, 32, 5, 9), MakeOp(1, 32, 5, 1)}), {{32, 1}}},
    };
    for (const Case& c : cases) {
        // Cases with a null function change nothing by hand and continue from the bag the previous
        // operations left.
        if (c.before) c.before();
        store->ItemOp(c.ops);
        EXPECT_EQ(UidsAndCounts(), c.bag) << c.name;
    }
    // Once the bag is emptied, the set for uid 32 finds no entry and is dropped, and the add then
    // creates it with count 1.
    EXPECT_EQ(store->GetItemCount(5), 1);
}

// Takes away one badge condition at a time: no mark, a hidden row, a mark already clicked, and an
// item id without a table row.
TEST_F(ItemProxyTest, TabBadgesNeedAnUnclickedMarkOnAVisibleEntryOfTheirType) {
    store->items = MakeBag({MakeEntry(1, kUsable, 1), MakeEntry(2, kHiddenFragment, 1), MakeEntry(3, kCollection, 1),
                            MakeEntry(4, 4242, 1), MakeEntry(5, kGift, 2)});
    EXPECT_TRUE(store->GetRedPoint({42, {}})) << "ids the store does not know answer true";
    EXPECT_FALSE(store->GetRedPoint({ItemProxy::UsableBadge, {}}));
    // Marks the usable entry, the hidden fragment and the entry without a row. Just the first can
    // light a badge; the collection entry, uid 3, stays unmarked until later.
    Mark({1, 2, 4});
    EXPECT_TRUE(store->GetRedPoint({ItemProxy::UsableBadge, {}}));
    EXPECT_FALSE(store->GetRedPoint({ItemProxy::FragmentBadge, {}})) << "the only marked fragment is invisible";
    EXPECT_FALSE(store->GetRedPoint({ItemProxy::CollectionBadge, {}}));
    // The server's mark for uid 1 is still there, but the local record of the click outweighs it,
    // so the badge goes out before the server has been told.
    common->redPoints.cleared[6].insert(1);
    EXPECT_FALSE(store->GetRedPoint({ItemProxy::UsableBadge, {}})) << "clicked, waiting to be reported";
    Mark({2, 3});
    EXPECT_TRUE(store->GetRedPoint({ItemProxy::CollectionBadge, {}}));

    // Item 4242 has no row: left out of the badges and the gifts, named once in the log.
    ASSERT_EQ(store->GetGiftItems().size(), 1u);
    EXPECT_EQ(store->GetGiftItems()[0]->item_uid(), 5);
    // Several badge questions and both gift lookups above have passed over item 4242, yet the log
    // names it a single time.
    EXPECT_EQ(LogCount("item 4242 has no row"), 1);
}

// Follows the bag through its connection to the server: the fetch at login, a pushed change, a
// refused fetch, and the removal of the service.
TEST_F(ItemProxyTest, LoginFetchesTheBagAndAFailedReplyKeepsIt) {
    server.SetHandler(Protocol::PGetPackage::Tag, [](const FakeGameServer::Request&) {
        auto rsp = std::make_shared<SprotoType::PGetPackage::response>();
        rsp->set_result(0);
        rsp->set_items(MakeBag({MakeEntry(1, kUsable, 3), MakeEntry(2, kPiece, 4)}));
        return FakeGameServer::Reply{rsp, 0, {}};
    });
    // Nothing calls the fetch directly here. The event has to reach the subscription the store
    // made when it was registered.
    QEventSystem::SendEvent(GameSystemEvents::OnLoginComplete);
    ASSERT_TRUE(PumpUntil([&] { return store->items->size() == 2; }));
    EXPECT_EQ(updates, 1);

    // A push applies in place.
    auto push = std::make_shared<SprotoType::PUpdateItemData::request>();
    push->set_data(MakeOps({MakeOp(0, 1, kUsable, 1)}));
    server.Push(Protocol::PUpdateItemData::Tag, push);
    ASSERT_TRUE(PumpUntil([&] { return updates == 2; }));
    // The push sets uid 1 from 3 to 1. The set replaces the count; it does not add to it.
    EXPECT_EQ(store->GetItemCount(kUsable), 1);

    server.SetHandler(Protocol::PGetPackage::Tag, [](const FakeGameServer::Request&) {
        return FakeGameServer::Reply{nullptr, 40, "no"};
    });
    store->GetItemsFromServer();
    ASSERT_TRUE(ServerGot(Protocol::PGetPackage::Tag, 2));
    // Waiting for the server to receive the request is not enough: the reply must also have been
    // handled on the client before the checks for an unchanged bag and event count mean anything.
    ASSERT_TRUE(PumpUntil([] { return NetSender::PendingCount() == 0; }));
    EXPECT_EQ(store->items->size(), 2u);
    EXPECT_EQ(updates, 2) << "a failed reply posts nothing";

    // After a restart's removal the push is no longer bound.
    ProxyManager::Instance()->UnInit();
    EXPECT_FALSE(NetReceiver::GetHandler<Protocol::PUpdateItemData>());
    // Registers the services again and fetches the store anew, so the fixture does not go on with
    // a pointer taken before the removal.
    ProxyManager::Instance()->Init();
    store = ProxyManager::GetProxy<ItemProxy>();
}

// Checks both directions of the use requests: the fields that go out, and that a reply's
// operations and callback take effect just when its result is 0.
TEST_F(ItemProxyTest, RequestsSendTheirFieldsAndOnlySuccessfulRepliesApply) {
    store->items = MakeBag({MakeEntry(1, kChooseBox, 2), MakeEntry(2, kUsable, 3)});
    server.SetHandler(Protocol::PUseItem1InN::Tag, [](const FakeGameServer::Request&) {
        auto rsp = std::make_shared<SprotoType::PUseItem1InN::response>();
        rsp->set_result(0);
        // The operations lower the box from 2 to 1 and add uid 3 with seven of the plain item. The
        // reward list set next describes the same gain for display and is not itself applied to
        // the bag.
        rsp->set_data(MakeOps({MakeOp(0, 1, kChooseBox, 1), MakeOp(1, 3, kPlain, 7)}));
        rsp->set_items(MakeBag({MakeEntry(0, kPlain, 7)}));
        return FakeGameServer::Reply{rsp, 0, {}};
    });
    // Both start at -1, a value the callback cannot store, so the wait below ends when the
    // callback has run, even if it were to read a count of 0.
    int seenCount = -1, rewards = -1;
    store->Use4In1Item(1, 1, 3, [&](const ItemProxy::Items& items) {
        seenCount = store->GetItemCount(kPlain);  // the bag as the reply left it
        rewards = items ? static_cast<int>(items->size()) : 0;
    });
    ASSERT_TRUE(PumpUntil([&] { return seenCount >= 0; }));
    EXPECT_EQ(seenCount, 7);
    EXPECT_EQ(rewards, 1);
    auto sent = std::dynamic_pointer_cast<SprotoType::PUseItem1InN::request>(Sent(Protocol::PUseItem1InN::Tag).at(0).record);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->item_uid(), 1);
    EXPECT_EQ(sent->count(), 1);
    EXPECT_EQ(sent->slot(), 3);

    // A failed use applies nothing and does not call back.
    server.SetHandler(Protocol::PUseItem1InN::Tag, [](const FakeGameServer::Request&) {
        auto rsp = std::make_shared<SprotoType::PUseItem1InN::response>();
        rsp->set_result(41);
        // The failed reply deliberately carries a delete. Had it been applied, the box count
        // checked below would be 0 instead of 1.
        rsp->set_data(MakeOps({MakeOp(-1, 1, kChooseBox, 0)}));
        return FakeGameServer::Reply{rsp, 0, {}};
    });
    bool called = false;
    store->Use4In1Item(1, 1, 2, [&](const ItemProxy::Items&) { called = true; });
    store->UseItem(2, 2);
    ASSERT_TRUE(ServerGot(Protocol::PUseItem::Tag, 1));
    // Besides settling both replies, this wait keeps the locals captured by reference alive until
    // no request is left that could call back.
    ASSERT_TRUE(PumpUntil([] { return NetSender::PendingCount() == 0; }));
    EXPECT_FALSE(called);
    EXPECT_EQ(store->GetItemCount(kChooseBox), 1);
    auto use = std::dynamic_pointer_cast<SprotoType::PUseItem::request>(Sent(Protocol::PUseItem::Tag).at(0).record);
    ASSERT_TRUE(use);
    EXPECT_EQ(use->count(), 2);
    // A plain use leaves the slot unset rather than sending 0, which keeps it distinct from a use
    // with a choice.
    EXPECT_FALSE(use->HasSlot());
    EXPECT_EQ(server.CountOf(Protocol::PDecomposeItem::Tag), 0u);
}

// Composes twice against a server that returns an entry just the first time, then checks where the
// recorded article ids come from.
TEST_F(ItemProxyTest, AComposeReplyWithResultsOpensTheDrawResultAndOneWithoutOpensNothing) {
    store->items = MakeBag({MakeEntry(1, kPiece, 5)});
    int replies = 0;
    server.SetHandler(Protocol::PComposeItem::Tag, [&replies](const FakeGameServer::Request&) {
        auto rsp = std::make_shared<SprotoType::PComposeItem::response>();
        rsp->set_result(0);
        // The second reply still has result 0 but no list, which separates "succeeded with nothing
        // to show" from a failure.
        if (replies++ == 0) rsp->set_data(MakeBag({MakeEntry(0, kUsable, 1)}));
        return FakeGameServer::Reply{rsp, 0, {}};
    });
    // The draw result belongs to a later feature, which opens it through its entry.
    std::vector<std::shared_ptr<DrawCardResultPanelData>> results;
    // Stands in for the result screen and collects what it would be opened with, so the test can
    // count the openings and inspect their data.
    Ports::StandEntry<OpenComposedCards>([&results](const OpenComposedCards& a) { results.push_back(a.data); });
    store->CompositeItem(1);
    ASSERT_TRUE(ServerGot(Protocol::PComposeItem::Tag, 1));
    ASSERT_TRUE(PumpUntil([] { return NetSender::PendingCount() == 0; }));
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results[0]->items);
    EXPECT_EQ(results[0]->items->size(), 1u);
    EXPECT_EQ(results[0]->WhereFrom, OpenResultWhere::BagComp);
    store->CompositeItem(1);
    ASSERT_TRUE(ServerGot(Protocol::PComposeItem::Tag, 2));
    ASSERT_TRUE(PumpUntil([] { return NetSender::PendingCount() == 0; }));
    EXPECT_EQ(results.size(), 1u) << "an empty result opens nothing";
    // The compose spent pieces on no side the client can see: the count stays 5 until the server
    // sends item operations, and this server sends none.
    EXPECT_EQ(store->GetItemCount(kPiece), 5) << "the reply itself changes no entry";
    // The article ids a result records come from the article service, none until it is there.
    EXPECT_TRUE(store->RecordArticleDatas().empty());
    struct Articles : ArticleRecordIds {
        std::vector<int> Ids() override { return {3101, 3201}; }
    };
    // Once a service stands at the port, the store returns its ids unchanged and in the same
    // order. The store asks at each call, so it needs no new registration.
    Ports::Stand<ArticleRecordIds>(std::make_shared<Articles>());
    EXPECT_EQ(store->RecordArticleDatas(), (std::vector<int>{3101, 3201}));
}

}  // namespace
}  // namespace Norvane
