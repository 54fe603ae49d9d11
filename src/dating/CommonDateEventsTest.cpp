// The date events of the shared service: the login fetch, the push merge, the day lists on the
// server's calendar, the replay and activation questions and the date requests' callbacks.
#include "dating/DatingTestSupport.h"
#include "dating/TimeObj.h"

#include "core/events/EventSubscriptions.h"
#include "core/events/GameSystemEvents.h"
#include "core/events/QEventSystem.h"
#include "core/time/TimeManager.h"
#include "protocol/SprotoType/DateEventData.h"
#include "protocol/SprotoType/PCanDate.h"
#include "protocol/SprotoType/PCancelDateEvent.h"
#include "protocol/SprotoType/PGetActivedDateEvent.h"
#include "protocol/SprotoType/PGetDateEvents.h"
#include "protocol/SprotoType/PUpdateDateEventData.h"
#include "ui/dialogs/MessageTips.h"
#include "mainscreen/MainScreenPorts.h"

namespace Norvane {
namespace {

using datetest::Actived;
using datetest::DatingTest;
using datetest::Event;
using Records = CommonDateEvents::DateEventList;

// With the default state 0 a record appears in the day lists, since only the states 3 and 5 are
// hidden. Tests that need a booked or played date pass the state and the dataId of a table row.
std::shared_ptr<SprotoType::DateEventData> Record(int id, int chr, std::int64_t time, int state = 0, int type = 4,
                                                  int dataId = 0) {
    auto r = std::make_shared<SprotoType::DateEventData>();
    r->set_id(id);
    r->set_chr(chr);
    r->set_event_time(time);
    r->set_event_state(state);
    r->set_event_type(type);
    r->set_event_data_id(dataId);
    return r;
}

// The vector is new, but its records are the caller's own.
sproto::RecordList<SprotoType::DateEventData> ListOf(const Records& records) {
    return std::make_shared<std::vector<std::shared_ptr<SprotoType::DateEventData>>>(records);
}

// Keeps the list's order, so comparing the result checks the order as well as the contents. The
// list must hold no null entries.
std::vector<int> Ids(const Records& records) {
    std::vector<int> out;
    for (const auto& r : records) out.push_back(r->id());
    return out;
}

// Midnight at the start of a server-calendar day, in Unix seconds.
std::int64_t Midnight(int y, int m, int d) { return TimeManager::ConvertDateTimeInt(*DateTime::FromCivil(y, m, d)); }

// Counts the update events heard since set-up, which lets a test tell a push, which posts one,
// from a fetch, which posts none.
class CommonDateEventsTest : public DatingTest {
protected:
    void SetUp() override {
        DatingTest::SetUp();
        updates.Listen(GameSystemEvents::OnDateEventUpdate, [this](int, const EventArgs&) { ++updated; });
    }
    // Sends the records through the fake server and waits until they are merged. The event goes
    // out after the merge, so the lists can be read as soon as this returns. A failed assertion in
    // here ends only this helper, not the test that called it.
    void Push(const Records& records) {
        auto push = std::make_shared<SprotoType::PUpdateDateEventData::request>();
        push->set_data(ListOf(records));
        // The counter is not reset between pushes, so the wait compares it with its value before
        // this one.
        const int before = updated;
        server.Push(SprotoType::PUpdateDateEventData::Tag, push);
        ASSERT_TRUE(PumpUntil([&] { return updated > before; }));
    }
    // Replies arrive while the world is pumped, so a test calls this before it checks a callback
    // or a stored list.
    bool Settled() { return PumpUntil([] { return NetSender::PendingCount() == 0; }); }

    int updated = 0;
    EventSubscriptions updates;
};

TEST_F(CommonDateEventsTest, LoginFetchesTheFourListsAndAFailedFetchKeepsTheList) {
    server.SetHandler(Protocol::PGetDateEvents::Tag, [](const testkit::FakeGameServer::Request& r) {
        auto req = std::dynamic_pointer_cast<SprotoType::PGetDateEvents::request>(r.record);
        auto rsp = std::make_shared<SprotoType::PGetDateEvents::response>();
        rsp->set_result(0);
        // The id is ten times the character's, so a list stored under the wrong character would
        // show: character 3 must end up with 30.
        rsp->set_data(ListOf({Record(req->chr() * 10, req->chr(), 100)}));
        return testkit::FakeGameServer::Reply{rsp, 0, {}};
    });
    EXPECT_FALSE(CommonDateEvents::CheckLoverVideoState(1, 5)) << "before login there are no lists";
    QEventSystem::SendEvent(GameSystemEvents::OnLoginComplete);
    ASSERT_TRUE(Settled());
    std::vector<int> asked;
    // The server also receives requests of other kinds; the cast keeps the date-event ones, in the
    // order they were sent.
    for (const auto& r : server.Received())
        if (auto req = std::dynamic_pointer_cast<SprotoType::PGetDateEvents::request>(r.record)) asked.push_back(req->chr());
    EXPECT_EQ(asked, (std::vector<int>{1, 2, 3, 4}));
    for (int chr = 1; chr <= 4; ++chr) EXPECT_EQ(Ids(CommonDateEvents::GetDateEventByChrId(chr)), (std::vector<int>{chr * 10}));
    EXPECT_EQ(updated, 0) << "a fetch posts nothing";

    // From here the same request fails with result 4. Character 2 must keep the record 20 from the
    // login fetch, and the callback must stay silent.
    server.SetHandler(Protocol::PGetDateEvents::Tag, [](const testkit::FakeGameServer::Request&) {
        auto rsp = std::make_shared<SprotoType::PGetDateEvents::response>();
        rsp->set_result(4);
        return testkit::FakeGameServer::Reply{rsp, 4, {}};
    });
    bool called = false;
    CommonDateEvents::RequestDateEvent(2, [&] { called = true; });
    ASSERT_TRUE(Settled());
    EXPECT_FALSE(called);
    EXPECT_EQ(Ids(CommonDateEvents::GetDateEventByChrId(2)), (std::vector<int>{20}));
}

TEST_F(CommonDateEventsTest, APushReplacesByIdAppendsNewOnesAndNeverMatchesIdZero) {
    // Written straight into the proxy, so that the push meets both a stored id 0 and a stored id
    // 5.
    common->chrDateEvents[1] = {Record(0, 1, 10), Record(5, 1, 20)};
    // The 0 is appended although a 0 is stored, and the 5 replaces the record at index 1. The
    // first 7 is appended at index 3, where the second 7 of the same push finds and replaces it,
    // leaving time 31.
    Push({Record(0, 1, 10), Record(5, 1, 25), Record(7, 1, 30, 0), Record(7, 1, 31, 1)});
    const Records& list = CommonDateEvents::GetDateEventByChrId(1);
    EXPECT_EQ(Ids(list), (std::vector<int>{0, 5, 0, 7}));
    EXPECT_EQ(list[1]->event_time(), 25);
    EXPECT_EQ(list[3]->event_time(), 31) << "a new id is appended, then replaced by the second record";
    EXPECT_EQ(updated, 1) << "one event for the whole push";
    // A character without a list gets one.
    Push({Record(9, 3, 40)});
    EXPECT_EQ(Ids(CommonDateEvents::GetDateEventByChrId(3)), (std::vector<int>{9}));
}

TEST_F(CommonDateEventsTest, ADayHoldsTheRecordsAfterItsMidnightUpToTheNextAndHidesStatesThreeAndFive) {
    const std::int64_t day = Midnight(2027, 1, 5);
    // The ids 1, 2, 6 and 7 probe the edges of the day: its midnight, one second later, the next
    // midnight and one second past that. The ids 3, 4 and 5 share the same noon and differ only in
    // state, so a missing one is hidden by its state alone.
    common->chrDateEvents[1] = {Record(1, 1, day),          Record(2, 1, day + 1),
                                Record(3, 1, day + 43200, 3), Record(4, 1, day + 43200, 5),
                                Record(5, 1, day + 43200, 4), Record(6, 1, day + 86400),
                                Record(7, 1, day + 86401)};
    EXPECT_EQ(Ids(CommonDateEvents::GetDateByDay(1, 2027, 1, 5)), (std::vector<int>{2, 5, 6}));
    EXPECT_EQ(Ids(CommonDateEvents::GetDateByDay(1, 2027, 1, 4)), (std::vector<int>{1})) << "exactly 00:00 is the day before";
    EXPECT_EQ(Ids(CommonDateEvents::GetDateByDay(1, 2027, 1, 6)), (std::vector<int>{7}));
    EXPECT_TRUE(CommonDateEvents::GetDateByDay(2, 2027, 1, 5).empty());
    // This is 16:00 UTC on 4 January 2027, eight hours before the UTC midnight of the 5th.
    EXPECT_EQ(day, 1799078400) << "the server's calendar is UTC+8";
}

TEST_F(CommonDateEventsTest, AReplayIsUnlockedByAPlayedRecordOfOneOfTheDialoguesDatesActivationByTheLastList) {
    // Dialogue 900 has the rows 11 and 12, dialogue 901 has the row 13.
    WriteTable("DateEventTable", Event(11, 900, 11, 1, "10", 1, "a") + "," + Event(12, 900, 12, 1, "14", 1, "b") + "," +
                                     Event(13, 901, 12, 1, "14", 1, "c"));
    // Row 12 is in state 1 and row 13 in state 4, so only dialogue 901 counts as played.
    common->chrDateEvents[1] = {Record(1, 1, 5, 1, 4, 12), Record(2, 1, 5, 4, 5, 13)};
    EXPECT_FALSE(CommonDateEvents::CheckLoverVideoState(1, 900)) << "booked, not played";
    EXPECT_TRUE(CommonDateEvents::CheckLoverVideoState(1, 901));
    // The state 1 record of row 12 stays in the list, and row 11 has no record at all; one played
    // record is still enough for dialogue 900.
    common->chrDateEvents[1].push_back(Record(3, 1, 5, 4, 5, 12));
    EXPECT_TRUE(CommonDateEvents::CheckLoverVideoState(1, 900));
    EXPECT_FALSE(CommonDateEvents::CheckLoverVideoState(7, 900));

    for (auto [chr, id] : std::vector<std::pair<int, int>>{{1, 31}, {2, 32}}) {
        // The id is captured as a new variable because a structured binding cannot be captured by
        // its plain name before C++20.
        server.SetHandler(Protocol::PGetActivedDateEvent::Tag, [id = id](const testkit::FakeGameServer::Request&) {
            auto rsp = std::make_shared<SprotoType::PGetActivedDateEvent::response>();
            rsp->set_result(0);
            rsp->set_actived(std::make_shared<std::vector<std::shared_ptr<SprotoType::DateEventActived>>>(1, Actived(id)));
            return testkit::FakeGameServer::Reply{rsp, 0, {}};
        });
        int called = 0;
        CommonDateEvents::RequestActivedEvents(chr, [&] { ++called; });
        ASSERT_TRUE(Settled());
        EXPECT_EQ(called, 1);
    }
    // The second fetch was for another character, yet it removed 31, which shows that the list is
    // not kept per character.
    EXPECT_FALSE(CommonDateEvents::CheckActivedDateEvents(31)) << "each fetch replaces the list";
    EXPECT_TRUE(CommonDateEvents::CheckActivedDateEvents(32));
}

TEST_F(CommonDateEventsTest, TheBookingAndTheRefusalCallBackOnceWhateverTheResultThePermissionOnlyOnSuccess) {
    // Runs everything once with success and once with a failure, so that the two kinds of callback
    // can be told apart.
    for (int result : {0, 9}) {
        bookingResult = result;
        int booked = 0;
        CommonDateEvents::RequestDate(1, 103, 1799128800, [&] { ++booked; });
        ASSERT_TRUE(Settled());
        // The extra frames give a second, unwanted callback the time to show up in the count.
        world.StepFrames(2);
        EXPECT_EQ(booked, 1) << result;
        const auto sent = Bookings().back();
        EXPECT_EQ(sent->chr(), 1);
        EXPECT_EQ(sent->event_data_id(), 103);
        EXPECT_EQ(sent->event_time(), 1799128800);

        server.SetHandler(Protocol::PCanDate::Tag, [result](const testkit::FakeGameServer::Request&) {
            auto rsp = std::make_shared<SprotoType::PCanDate::response>();
            rsp->set_result(result);
            // The failing reply carries the list too, so an empty `allowed` shows that the result
            // decided it and not a lack of data.
            rsp->set_actived(std::make_shared<std::vector<std::shared_ptr<SprotoType::DateEventActived>>>(1, Actived(106)));
            return testkit::FakeGameServer::Reply{rsp, result, {}};
        });
        std::vector<int> allowed;
        CommonDateEvents::RequestCanDate(1, Midnight(2027, 1, 5), [&](const CommonDateEvents::ActivedList& list) {
            for (const auto& a : list) allowed.push_back(a->id());
        });
        ASSERT_TRUE(Settled());
        EXPECT_EQ(allowed, result == 0 ? std::vector<int>{106} : std::vector<int>{}) << result;
    }
}

TEST_F(CommonDateEventsTest, ACancelledDateIsToastedOnlyOnSuccessAndTheMainScreensFetchGoesOnAfterIt) {
    // Lets 0.2 seconds pass before reading the texts on show; without a current MessageTips the
    // answer is an empty list.
    auto toasts = [this] {
        world.Step(0.2);
        std::vector<std::string> out;
        if (MessageTips* tips = MessageTips::Current())
            for (const auto& t : tips->shown())
                if (t && t->content) out.push_back(t->content->text());
        return out;
    };
    // The failure comes first, because a toast left from the success could still be on show when
    // its absence is checked.
    for (int result : {6, 0}) {
        server.SetHandler(Protocol::PCancelDateEvent::Tag, [result](const testkit::FakeGameServer::Request&) {
            auto rsp = std::make_shared<SprotoType::PCancelDateEvent::response>();
            rsp->set_result(result);
            return testkit::FakeGameServer::Reply{rsp, result, {}};
        });
        CommonDateEvents::RequestCancelDate(1);
        ASSERT_TRUE(Settled());
        EXPECT_EQ(toasts(), result == 0 ? std::vector<std::string>{"约会已取消~"} : std::vector<std::string>{}) << result;
    }

    server.SetHandler(Protocol::PGetDateEvents::Tag, [](const testkit::FakeGameServer::Request&) {
        auto rsp = std::make_shared<SprotoType::PGetDateEvents::response>();
        rsp->set_result(0);
        // The handler answers with a record of character 3 whatever is asked, so the request below
        // has to be for 3 as well.
        rsp->set_data(ListOf({Record(4, 3, 100)}));
        return testkit::FakeGameServer::Reply{rsp, 0, {}};
    });
    int heard = 0;
    // Takes the port instead of calling the class; the true result says that the call found an
    // entry. The callback and the stored list are checked only once the reply has come.
    EXPECT_TRUE(Ports::Call(FetchDateEvents{3, [&] { ++heard; }}));
    ASSERT_TRUE(Settled());
    world.StepFrames(1);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(Ids(CommonDateEvents::GetDateEventByChrId(3)), (std::vector<int>{4}));
}

TEST_F(CommonDateEventsTest, ADayValueKnowsItsMonthAndMovesByDays) {
    const TimeObj jan31(*DateTime::FromCivil(2027, 1, 31, 12));
    EXPECT_EQ(jan31.totalDays, 31);
    EXPECT_EQ(jan31.dayOfWeek, 0) << "a Sunday";
    // The two fields count differently: dayOfWeek gives Sunday 0, while dayOffset gives a month
    // that starts on a Friday 4, as a week starting on Monday does.
    EXPECT_EQ(jan31.dayOffset, 4) << "January 2027 starts on a Friday";
    // One day past the 31st has to carry into the next month and take over its length, 28 instead
    // of 31.
    const TimeObj next(jan31, 1);
    EXPECT_EQ(std::make_tuple(next.year, next.month, next.day, next.totalDays), std::make_tuple(2027, 2, 1, 28));
    // One day before 1 January has to step back over the month and the year together.
    const TimeObj back(TimeObj(2027, 1, 1, 0, 0, 0), -1);
    EXPECT_EQ(std::make_tuple(back.year, back.month, back.day), std::make_tuple(2026, 12, 31));
    // 2028 is a leap year, so February has 29 days against the 28 of 2027 above.
    EXPECT_EQ(TimeObj(2028, 2, 3, 0, 0, 0).DaysInMonth(2028, 2), 29);
    EXPECT_EQ(next.ToString(), "Year:2027 Month:2 Day:1 Day of Week:Monday");
}

}  // namespace
}  // namespace Norvane
