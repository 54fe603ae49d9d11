// The event list service on the wire: the login fetches, the list's merge, the listed events,
// the state queries, the event currencies and the survey answer.
#include "events/ActivityProxy.h"

#include "events/EventsTestSupport.h"
#include "net/NetReceiver.h"
#include "protocol/SprotoType/ActivityNewYearData.h"
#include "protocol/SprotoType/ActivityTempleData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PEnterInvitationActivate.h"
#include "protocol/SprotoType/PEntryQuestionnaire.h"
#include "protocol/SprotoType/PEntryTacitChallenge.h"
#include "protocol/SprotoType/PFinishActivity.h"
#include "protocol/SprotoType/PGetActivities.h"
#include "protocol/SprotoType/PGetActivityNewYearData.h"
#include "protocol/SprotoType/PGetActivityTempleData.h"
#include "protocol/SprotoType/PGetActivityTempleShopData.h"
#include "protocol/SprotoType/PGetSignInCatData.h"
#include "protocol/SprotoType/PUpdateActivityBirthdayData.h"
#include "protocol/SprotoType/PUpdateActivityData.h"
#include "protocol/SprotoType/PUpdateActivityNewYearData.h"
#include "protocol/SprotoType/SignInCatData.h"
#include "core/time/TimeManager.h"
#include "engine/Time.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace SprotoType;
using eventstest::Event;
using eventstest::List;

// Server clock value the time span test is built on; the spans there are written as offsets of 1
// and 10 from it, so the cases don't depend on the real date.
constexpr std::int64_t kNow = 1'800'000'000;

// Reduces a list to its ids, keeping the order, so a single comparison checks both membership and
// order. Entries are dereferenced without a null test.
std::vector<int> Ids(const std::vector<std::shared_ptr<ActivityData>>& list) {
    std::vector<int> ids;
    for (const auto& a : list) ids.push_back(a->id());
    return ids;
}

class ActivityProxyTest : public eventstest::EventsTest {
protected:
    // Id 2 is left out on purpose, so that an event with that id has no table row, and id 6 is the
    // one row written with false, which keeps it off the event list.
    void WriteTables() override {
        using eventstest::ActivityRow;
        Table("ActivityTable", ActivityRow(1, 3, 10) + "," + ActivityRow(3, 4, 10) + "," + ActivityRow(5, 4, 10) + "," +
                                   ActivityRow(6, 4, 10, false) + "," + ActivityRow(7, 4, 10) + "," +
                                   ActivityRow(8, 4, 10) + "," + ActivityRow(9, 1, 10));
    }
    // The lambda keeps its own copy of the pointers, so each later fetch is answered with the same
    // records until the reply is replaced or refused. Call it before Login, which sends the fetch.
    void ServeList(std::vector<std::shared_ptr<ActivityData>> list) {
        Serve<PGetActivities>([list](PGetActivities::response& r) { r.set_data(List(list)); });
    }
    // Sends the records as one push and names the event that the push handler posts for it. The
    // list is moved into the request, so nothing of it stays with the helper.
    void PushList(std::vector<std::shared_ptr<ActivityData>> list) {
        auto push = std::make_shared<PUpdateActivityData::request>();
        push->set_data(List(std::move(list)));
        PushRecord(PUpdateActivityData::Tag, push, GameSystemEvents::OnActivitiesUpdate);
    }
};

// Runs two logins, the first with replies for two of the records and the second with those two
// refused, so that storing and keeping can be compared on the same data.
TEST_F(ActivityProxyTest, TheLoginFetchesTheEightRecordsAndARefusalKeepsWhatIsHeld) {
    EXPECT_TRUE(events->GetActiveActivities().empty()) << "nothing before login";
    EXPECT_EQ(events->GetActivityState(9), -1);
    // Event 9 takes the default state 1 and event 5 is given state 0. Both are held, but only 9
    // counts as active, and the state of 5 reads 0 instead of the -1 of an unknown id.
    ServeList({Event(9), Event(5, 0)});
    Serve<PGetSignInCatData>([](PGetSignInCatData::response& r) {
        auto cat = std::make_shared<SignInCatData>();
        cat->set_got_days(2);
        r.set_data(cat);
    });
    Login();
    // Each tag must have been requested exactly once; the tag is streamed into the message so that
    // a failure tells which fetch is missing or doubled.
    for (int tag : {PGetActivities::Tag, PGetSignInCatData::Tag, PEntryTacitChallenge::Tag, PEntryQuestionnaire::Tag,
                    PEnterInvitationActivate::Tag, PGetActivityTempleData::Tag, PGetActivityTempleShopData::Tag,
                    PGetActivityNewYearData::Tag})
        EXPECT_EQ(server.CountOf(tag), 1u) << tag;
    EXPECT_EQ(events->GetActiveActivities(), std::vector<int>{9});
    EXPECT_EQ(events->GetActivityState(5), 0);
    ASSERT_NE(events->GetSignInCatData(), nullptr);
    EXPECT_EQ(events->GetSignInCatData()->got_days(), 2);
    EXPECT_EQ(events->GetTempleData(), nullptr) << "an empty reply holds no record";
    EXPECT_EQ(posted[GameSystemEvents::OnActivitiesUpdate], 0) << "a fetch posts nothing";

    // From here both requests get a non-zero result. The count of 2 below proves that the second
    // fetch really went out, so the unchanged data comes from the refusal and not from a skipped
    // request.
    Refuse<PGetActivities>();
    Refuse<PGetSignInCatData>();
    Login();
    EXPECT_EQ(server.CountOf(PGetActivities::Tag), 2u);
    EXPECT_EQ(events->GetActiveActivities(), std::vector<int>{9});
    EXPECT_EQ(events->GetSignInCatData()->got_days(), 2);
}

// Held order is 9, 5 and the push brings 3, 9. The new 9 takes the first place, 5 is untouched and
// 3 goes to the end, which gives 9, 5, 3.
TEST_F(ActivityProxyTest, APushReplacesHeldEventsInPlaceAppendsNewOnesAndPostsOnlyThePushedRecords) {
    ServeList({Event(9), Event(5)});
    Login();
    PushList({Event(3), Event(9, 2)});
    // The list is empty as a pointer until something is stored, so this has to stop the test
    // before the loop dereferences it.
    ASSERT_TRUE(events->Data());
    std::vector<int> ids;
    for (const auto& a : *events->Data()) ids.push_back(a->id());
    EXPECT_EQ(ids, (std::vector<int>{9, 5, 3}));
    EXPECT_EQ(events->GetActivityData(9)->state(), 2) << "the pushed record, in the old place";
    // Listeners get the two records of the push as argument 0, not the merged list of three.
    const auto* args = EventArg::Get<sproto::RecordList<ActivityData>>(lastArgs[GameSystemEvents::OnActivitiesUpdate], 0);
    ASSERT_TRUE(args && *args);
    EXPECT_EQ((*args)->size(), 2u);

    // The same id twice in one push: the second copy ends in the place.
    PushList({Event(5, 3), Event(5, 0)});
    // State 0 belongs to the second copy of 5, so the records of a push are applied in order. The
    // size stays 3 because an id that is already held never adds an entry.
    EXPECT_EQ(events->GetActivityData(5)->state(), 0);
    EXPECT_EQ(events->Data()->size(), 3u);
}

// A fetch is not merged as a push is: event 7 is gone after the login, although the reply doesn't
// mention it.
TEST_F(ActivityProxyTest, APushBeforeTheFetchStartsTheListAndTheFetchReplacesIt) {
    PushList({Event(7)});
    EXPECT_EQ(events->GetActiveActivities(), std::vector<int>{7});
    ServeList({Event(8)});
    Login();
    EXPECT_EQ(events->GetActiveActivities(), std::vector<int>{8});
}

TEST_F(ActivityProxyTest, TheListedEventsNeedARowInTheListStateOneAndATimeSpanHoldingNow) {
    // Ties the server time to the current startup clock before the list is read, since the spans
    // below are compared with that time.
    TimeManager::SetServerTime(kNow, Engine::Time::realtimeSinceStartup());
    ServeList({
        Event(1),                             // kept: -1 / -1
        Event(2),                             // no row
        Event(6),                             // row not in the list
        Event(3, 2),                          // over
        Event(5, 0),                          // not open
        Event(7, 1, kNow - 10, kNow - 1),     // ended
        Event(8, 1, kNow - 10, kNow + 10),    // running
        Event(9, 1, kNow + 1, kNow + 10),     // not yet
    });
    Login();
    EXPECT_EQ(Ids(events->GetAllActivity()), (std::vector<int>{1, 8}));
    // The active ids look at the state alone. Events 2 (no row), 6 (not in the list), 7 (ended)
    // and 9 (not started) all appear here, while GetAllActivity leaves them out.
    EXPECT_EQ(events->GetActiveActivities(), (std::vector<int>{1, 2, 6, 7, 8, 9}));
}

TEST_F(ActivityProxyTest, EventCurrenciesComeFromTheTempleAndSpringRecords) {
    // Icons are known before any login and are looked up by event and currency together. Type 12
    // exists for 17001 but not for 11001, so that pair gives an empty name.
    EXPECT_EQ(events->GetActivityCurrencyIcon(11001, 10), "Temple_icon_copper");
    EXPECT_EQ(events->GetActivityCurrencyIcon(17001, 12), "icon_SpringFestival02");
    EXPECT_EQ(events->GetActivityCurrencyIcon(11001, 12), "");
    EXPECT_EQ(events->GetActivityCurrencyIcon(4001, 10), "");
    EXPECT_EQ(events->GetActivityCurrencyNum(17001, 12), 0) << "no record held";
    Serve<PGetActivityNewYearData>([](PGetActivityNewYearData::response& r) {
        auto spring = std::make_shared<ActivityNewYearData>();
        spring->set_coin_count(42);
        r.set_data(spring);
    });
    Serve<PGetActivityTempleData>([](PGetActivityTempleData::response& r) {
        auto temple = std::make_shared<ActivityTempleData>();
        temple->set_coin_count(7);
        r.set_data(temple);
    });
    Login();
    EXPECT_EQ(events->GetActivityCurrencyNum(17001, 12), 42);
    EXPECT_EQ(events->GetActivityCurrencyNum(11001, 10), 7);
    // Both records are held by now, so these zeros come from the mismatched pair: 17001 has no
    // currency 10 and 11001 has no currency 12.
    EXPECT_EQ(events->GetActivityCurrencyNum(17001, 10), 0);
    EXPECT_EQ(events->GetActivityCurrencyNum(11001, 12), 0);

    // A spring push copies only the fields it carries; posts both spring events.
    auto push = std::make_shared<PUpdateActivityNewYearData::request>();
    auto part = std::make_shared<ActivityNewYearData>();
    // Only knot_count is set on the pushed record. Had the handler swapped the whole record, the
    // 42 coins from the login would be lost.
    part->set_knot_count(3);
    push->set_data(part);
    PushRecord(PUpdateActivityNewYearData::Tag, push, GameSystemEvents::OnSpringGoodsDataUpdate);
    EXPECT_EQ(events->GetSpringData()->coin_count(), 42);
    EXPECT_EQ(events->GetSpringData()->knot_count(), 3);
    EXPECT_EQ(posted[GameSystemEvents::OnSpringDataUpdate], 1);
}

TEST_F(ActivityProxyTest, SurveyAnswersAreJoinedByCommasAndTheRewardIsShown) {
    struct Case {
        std::vector<std::string> answers;
        std::string sent;
    };
    // Commas go between answers only, so none and one answer produce no comma. An answer that
    // itself holds semicolons passes through unchanged.
    for (const Case& c : {Case{{}, ""}, Case{{"2"}, "2"}, Case{{"2", "1;3;4"}, "2,1;3;4"}, Case{{"a", "b", "c"}, "a,b,c"}})
        EXPECT_EQ(ActivityProxy::JoinSurveyAnswers(c.answers), c.sent) << c.sent;

    Serve<PFinishActivity>([](PFinishActivity::response& r) {
        auto item = std::make_shared<ItemData>();
        item->set_item_id(1);
        item->set_count(5);
        r.set_items(List<ItemData>({item}));
    });
    // The queue is measured first and only the difference is checked, so boxes already waiting
    // don't matter.
    const std::size_t before = Queued();
    events->FinishSurvey(1, {"2", "1;3;4"});
    ASSERT_TRUE(ServerGot(PFinishActivity::Tag, 1));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(LastSent<PFinishActivity>()->id(), 1);
    EXPECT_EQ(LastSent<PFinishActivity>()->data(), "2,1;3;4");
    EXPECT_EQ(Queued(), before + 1) << "the reward box waits in the pop-up queue";

    Refuse<PFinishActivity>();
    events->FinishSurvey(1, {"1"});
    // The count runs over the whole test, so the second survey is awaited as request number 2.
    ASSERT_TRUE(ServerGot(PFinishActivity::Tag, 2));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(Queued(), before + 1) << "a refused survey shows no box";
}

// Tears the services down and builds them again, checking the handler table on both sides of each
// step.
TEST_F(ActivityProxyTest, RemovalUnbindsThePushesAndANewServiceBindsThemOnce) {
    EXPECT_TRUE(NetReceiver::GetHandler<PUpdateActivityData>());
    ProxyManager::Instance()->UnInit();
    EXPECT_FALSE(NetReceiver::GetHandler<PUpdateActivityData>());
    EXPECT_FALSE(NetReceiver::GetHandler<PUpdateActivityBirthdayData>());
    ProxyManager::Instance()->Init();
    // The fixture's pointers belong to the services that UnInit removed, so they must be fetched
    // again before use.
    events = ProxyManager::GetProxy<ActivityProxy>();
    grabBag = ProxyManager::GetProxy<GameActivityProxy>();
    EXPECT_TRUE(NetReceiver::GetHandler<PUpdateActivityData>());
    // A handler left over from the removed service would show up as this log line when the new one
    // binds the same tag.
    EXPECT_EQ(LogCount("AddHandler repeat tag"), 0);
    // The birthday push stores nothing and only posts.
    int birthdays = 0;
    // The lambda counts through a reference. The token is declared after the counter and is
    // therefore destroyed before it.
    EventToken t = QEventSystem::Subscribe(GameSystemEvents::OnBirthdayDataUpdate, [&](int, const EventArgs&) { ++birthdays; });
    server.Push(PUpdateActivityBirthdayData::Tag, std::make_shared<PUpdateActivityBirthdayData::request>());
    ASSERT_TRUE(PumpUntil([&] { return birthdays == 1; }));
}

}  // namespace
}  // namespace Norvane
