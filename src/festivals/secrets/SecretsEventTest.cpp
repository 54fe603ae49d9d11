// The secrets family on the grab-bag service against the fault-injecting server: the login fetch
// and the main screen's entry request, the push's sort and event, refused replies, the milestone
// lookup and the request fields.
#include "festivals/secrets/SecretsEvent.h"

#include "festivals/secrets/SecretsTestSupport.h"
#include "mainscreen/MainScreenPorts.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PCollectSecrets.h"
#include "protocol/SprotoType/PGetActivitySecretsData.h"
#include "protocol/SprotoType/PGetCollectTaskReward.h"
#include "protocol/SprotoType/PGetSecretsSiteData.h"
#include "protocol/SprotoType/PJMSecrets.h"
#include "protocol/SprotoType/PShareOnce.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace SprotoType;
using namespace secretstest;

// Keeps the list's own order, since order is what the tests compare. A missing record or list
// gives an empty vector, so the comparison fails instead of the test crashing.
std::vector<int> Ids(const SecretsEvent::Record& d) {
    std::vector<int> ids;
    if (d && d->all_secrets_data())
        for (const auto& p : *d->all_secrets_data()) ids.push_back(static_cast<int>(p->id()));
    return ids;
}

class SecretsEventTest : public SecretsTest {};

TEST_F(SecretsEventTest, AFetchStoresTheSortedRecordWithoutAnEventAndTheEntryCallsBackWithIt) {
    // The ids are served out of order so that the sort has something to do. The reply has to be
    // set up before Login, which sends the fetch.
    Serve<PGetActivitySecretsData>([](PGetActivitySecretsData::response& r) {
        r.set_data(Record({.places = {{1009, 0}, {1001, 3}, {1005, 1}}}));
    });
    Login();
    EXPECT_EQ(Sent<PGetActivitySecretsData>(), 1u) << "fetched at login";
    EXPECT_EQ(Ids(Event().GetActivityOfSecrets()), (std::vector<int>{1001, 1005, 1009}));
    EXPECT_EQ(updates, 0) << "a fetch posts nothing";

    // The optional tells a callback that never ran from one that ran and found no record.
    std::optional<SecretsEvent::Record> opened;
    ASSERT_TRUE(Ports::Call(FetchSecrets{[&] { opened = Event().GetActivityOfSecrets(); }}));
    // The callback writes to a local by reference, so the reply has to be in before the result is
    // read.
    ASSERT_TRUE(Settled());
    ASSERT_TRUE(opened.has_value()) << "the hub opens after the fetch";
    // Compares the pointers, so it asks for the very same record object, not merely equal
    // contents.
    EXPECT_EQ(*opened, Event().GetActivityOfSecrets()) << "the hub opens on the fresh record";
    EXPECT_EQ(updates, 0);
}

TEST_F(SecretsEventTest, APushIsSortedBeforeItsEventAndARefusedFetchKeepsTheRecordAndCallsNobody) {
    std::vector<int> seen;
    // The ids are copied inside the listener, at the moment of the event. Reading them after the
    // push would not show whether the sort came before or after it.
    auto listen = QEventSystem::Subscribe(GameSystemEvents::OnActivitySecretsDataUpdate,
                                          [&](int, const EventArgs&) { seen = Ids(Event().GetActivityOfSecrets()); });
    Push({.places = {{1009, 0}, {1001, 0}, {1005, 0}}});
    EXPECT_EQ(seen, (std::vector<int>{1001, 1005, 1009})) << "listeners see the sorted list";
    // A second reference to the held record; the checks against it below fail even if an equal
    // record has replaced it.
    const auto held = Event().GetActivityOfSecrets();

    Refuse<PGetActivitySecretsData>();
    bool called = false;
    Event().RequestActivityOfSecrets([&] { called = true; });
    ASSERT_TRUE(Settled());
    EXPECT_FALSE(called) << "the main screen opens no hub";
    EXPECT_EQ(Event().GetActivityOfSecrets(), held);

    // A push without a record keeps the one held and posts nothing.
    const int before = updates;
    // The request is sent with no data set, so Store gets null and the handler returns before the
    // event.
    server.Push(PUpdateActivitySecretsData::Tag, std::make_shared<PUpdateActivitySecretsData::request>());
    // An ignored push leaves no sign to wait for, so the test gives it 20 frames to arrive before
    // checking that nothing changed.
    world.StepFrames(20, 0.0);
    EXPECT_EQ(updates, before);
    EXPECT_EQ(Event().GetActivityOfSecrets(), held);
}

TEST_F(SecretsEventTest, TaskStateLooksInTheCollectMilestonesFirstAndAnswersMinusOneOtherwise) {
    EXPECT_EQ(Event().GetTaskState(301), -1) << "no record stored";
    // Id 301 has status 1 in one list and 2 in the other, so the answer shows which list was read.
    // Id 311 is in the reveal list alone and proves that the search goes on to it.
    Push({.collect = {{301, 1}}, .reveal = {{301, 2}, {311, 2}}});
    EXPECT_EQ(Event().GetTaskState(301), 1) << "an id in both lists: the collect milestone's";
    EXPECT_EQ(Event().GetTaskState(311), 2);
    EXPECT_EQ(Event().GetTaskState(999), -1);
}

TEST_F(SecretsEventTest, RequestsCarryTheirFieldsAndOnlyAcceptedRepliesCallBack) {
    bool explored = false, refusedCalled = false;
    // Both callbacks set a flag, so the test sees that the right one ran and also that the other
    // did not. kPaidExplore is 1, the value expected in the sent status below.
    Event().RequestGetSecretPos(SecretsEvent::kPaidExplore, [&] { explored = true; }, [&] { refusedCalled = true; });
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(explored);
    EXPECT_FALSE(refusedCalled);
    // An assertion that stops the test, because the next line dereferences the message.
    ASSERT_NE(LastSent<PGetSecretsSiteData>(), nullptr);
    EXPECT_EQ(LastSent<PGetSecretsSiteData>()->status(), 1);

    Refuse<PCollectSecrets>();
    bool collected = false, collectRefused = false;
    Event().RequestGetIncom([&] { collected = true; }, [&] { collectRefused = true; });
    ASSERT_TRUE(Settled());
    EXPECT_FALSE(collected);
    EXPECT_TRUE(collectRefused) << "the waiting screen hears of the refusal";

    // The reply holds one stack of 50, so the 1 expected for `paid` further down is the length of
    // the list, not the count of the item.
    Serve<PGetCollectTaskReward>([](PGetCollectTaskReward::response& r) {
        auto item = std::make_shared<ItemData>();
        item->set_item_id(1);
        item->set_count(50);
        r.set_items(List(std::vector<std::shared_ptr<ItemData>>{item}));
    });
    std::size_t paid = 0;
    // A null list leaves `paid` at 0, the same as a callback that never ran; only a delivered list
    // can bring it to 1.
    Event().RequestGetSJReward(301, [&](const SecretsEvent::Items& items) { paid = items ? items->size() : 0; });
    bool shared = false;
    Event().RequestShareGame(1008, [&] { shared = true; });
    // Set up before the reveal is sent. The claim, the share and the reveal then wait on one
    // Settled, and LastSent keeps them apart by message type.
    Refuse<PJMSecrets>();
    bool revealed = false;
    Event().RequestJMSecret(1003, [&] { revealed = true; });
    ASSERT_TRUE(Settled());
    EXPECT_EQ(paid, 1u);
    EXPECT_EQ(LastSent<PGetCollectTaskReward>()->id(), 301);
    EXPECT_TRUE(shared);
    EXPECT_EQ(LastSent<PShareOnce>()->share_id(), 1008);
    EXPECT_FALSE(revealed);
    // A refused request was still sent, so its field can be checked as well.
    EXPECT_EQ(LastSent<PJMSecrets>()->id(), 1003);
    // The accepted exploration, claim and share have all been answered by now, and none of them
    // posted the update event.
    EXPECT_EQ(updates, 0) << "only the push changes the record";
}

}  // namespace
}  // namespace Norvane
