// The event list: its rows in priority order with their time texts and badges, what a tap on each
// kind of row starts, and the help and message pop-ups.
#include "events/OpenCollectMapHub.h"
#include "events/ActivityPanel.h"

#include "account/NoticeModel.h"
#include "core/boot/GamePlayManager.h"
#include "core/time/TimeManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/Text.h"
#include "events/ActivityHelpPanel.h"
#include "events/ActivityListItem.h"
#include "events/ActivityMessagePanel.h"
#include "events/EventsTestSupport.h"
#include "events/FetchCollectMap.h"
#include "events/OpenCharacterBirthday.h"
#include "protocol/SprotoType/ActivityDrawingData.h"
#include "protocol/SprotoType/PGetActivities.h"
#include "protocol/SprotoType/PGetActivityTotalRechargeData.h"
#include "protocol/SprotoType/PGetDIYData.h"
#include "protocol/SprotoType/PGetSevenDaysData.h"
#include "protocol/SprotoType/PGetSignInData.h"
#include "testkit/TempDir.h"
#include "ui/panels/UIMgr.h"
#include "ui/resources/LocalDataManager.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace SprotoType;
using eventstest::ActivityRow;
using eventstest::Event;
using eventstest::List;

// Server seconds of a date on the server's calendar.
std::int64_t At(int month, int day, int hour, int minute) {
    // FromCivil's result is dereferenced unchecked, so pass real dates only. The year is fixed at
    // 2027: At(3, 5, 8, 0) is 5 March 2027, 08:00.
    return TimeManager::ConvertDateTimeInt(*DateTime::FromCivil(2027, month, day, hour, minute));
}

// Each test starts logged in, with the tables, the clock and the served event list set up below.
// Tests that need another list serve it and log in again.
class ActivityPanelTest : public eventstest::EventsTest {
protected:
    void WriteTables() override {
        // The third value of a row is its priority and the fourth says whether it is listed. Event
        // 7 has the highest priority, 70, but is marked false, so it must not appear. 10001, 13001
        // and 14001 share priority 3, so their order among themselves is open.
        Table("ActivityTable", ActivityRow(4001, 4, 50, true, "RowSevenDays") + "," + ActivityRow(3001, 1, 40, true, "RowSignIn") +
                                   "," + ActivityRow(2001, 2, 30) + "," + ActivityRow(12001, 12, 60, true, "RowNotice") + "," +
                                   ActivityRow(19500, 20, 5) + "," + ActivityRow(99, 99, 1) + "," + ActivityRow(8, 8, 2) + "," +
                                   ActivityRow(7, 4, 70, false) + "," + ActivityRow(10001, 10, 3) + "," +
                                   ActivityRow(13001, 13, 3) + "," + ActivityRow(14001, 14, 3));
        // The one announcement that can light the notice row. Its time span runs from 0 to
        // 2000000000 and so covers the March 2027 clock set in SetUp.
        Table("NoticeTable",
              "{\"id\":1,\"name\":\"公告\",\"notice\":\"https://notice.example/1\",\"channel\":\"-1\",\"skipId\":-1,"
              "\"isAvailable\":true,\"priority\":0,\"ActiveTime\":0,\"CloseTime\":2000000000}");
        // Two texts: document 0 is what the help pop-up shows when opened without data, and 6500
        // is the seven-days help.
        Table("DocTable", "{\"id\":0,\"content\":\"帮助零\"},{\"id\":6500,\"content\":\"七日帮助\"}");
        // The badge effect is copied from the real content into the test world's own folder. The
        // folders have to be made first, because copy_file does not create missing parents.
        const auto effects = std::filesystem::path(world.contentPath()) / "Blueprints/Effects/RedPoint2.json";
        std::filesystem::create_directories(effects.parent_path());
        std::filesystem::copy_file(std::filesystem::path(NORVANE_CONTENT_DIR) / "Blueprints/Effects/RedPoint2.json", effects,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // The order matters: the clock and the served list must be in place before Login, since the
    // login is what makes the proxy fetch the events.
    void SetUp() override {
        EventsTest::SetUp();
        Engine::GameObject::Create("GamePlayManager")->AddComponent<GamePlayManager>();
        // 6 March, 12:00, lies inside the window of event 3001 below (5 March 08:00 to 12 March
        // 23:59), so that event counts as open.
        TimeManager::SetServerTime(At(3, 6, 12, 0), Engine::Time::realtimeSinceStartup());
        Serve<PGetActivities>([](PGetActivities::response& r) {
            // Served out of priority order on purpose for the sorting checks: 99, the lowest
            // priority, comes first and 12001, the highest listed one, fifth.
            r.set_data(List<ActivityData>({Event(99), Event(2001), Event(4001), Event(3001, 1, At(3, 5, 8, 0), At(3, 12, 23, 59)),
                                           Event(12001), Event(19500), Event(8), Event(7), Event(10001),
                                           Event(13001), Event(14001)}));
        });
        Login();
    }
    // The frame stepped after opening gives the screen time to build its rows before a test reads
    // them.
    ActivityPanel* OpenList() {
        UIMgr::OpenPanel<ActivityPanel>(UILevel::Level1);
        world.StepFrames(1);
        return UIMgr::GetPanel<ActivityPanel>();
    }
    // Null when the list shows no item at that index. The index is the place after sorting, not
    // the order served.
    static ActivityListItem* RowAt(ActivityPanel* list, int index) {
        Engine::LoopListViewItem* item = list->loopListView()->GetShownItemByItemIndex(index);
        return item ? item->GetComponent<ActivityListItem>() : nullptr;
    }
    // Looks by name among the direct children of the row. A badge just removed is still found
    // until the frame ends.
    static bool HasBadge(ActivityListItem* row) {
        for (std::size_t i = 0; i < row->transform()->childCount(); ++i)
            if (row->transform()->GetChild(i)->gameObject()->name() == ActivityListItem::kBadge) return true;
        return false;
    }
    // Taps the row of that event and lets the list close.
    void Tap(int eventId) {
        // An ASSERT in this helper ends the helper only, not the test that called it, so the test
        // runs on after a failed tap.
        ActivityPanel* list = OpenList();
        ASSERT_NE(list, nullptr);
        int index = -1;
        for (std::size_t i = 0; i < list->allActivity().size(); ++i)
            if (list->allActivity()[i]->id() == eventId) index = static_cast<int>(i);
        ASSERT_GE(index, 0) << eventId;
        // The click handler is called directly with the event's place in allActivity and empty
        // click data, so no touch has to be simulated.
        list->OnItemClick(index, {});
        world.StepFrames(1);
        EXPECT_EQ(UIMgr::GetPanel<ActivityPanel>(), nullptr) << "the list closes at once";
    }
    // A tap sends the event's forced fetch; a refusal opens nothing, a success opens the screen.
    template <class P>
    void CheckFetchGate(int eventId, const char* screen) {
        // The login has already sent some of these requests, so the count is compared with this
        // starting value: one before the tap means two after the refused tap and three after the
        // served one.
        const std::size_t sent = server.CountOf(P::Tag);
        Refuse<P>();
        Tap(eventId);
        ASSERT_TRUE(ServerGot(P::Tag, sent + 1)) << "sent even though the login fetched it";
        ASSERT_TRUE(Settled());
        EXPECT_FALSE(UIMgr::GetPanel(screen)) << "a failed fetch opens nothing";

        // The handler leaves the response untouched, and that already counts as a success: the
        // screen needs the reply to arrive, not any data in it.
        Serve<P>([](typename P::response&) {});
        Tap(eventId);
        ASSERT_TRUE(ServerGot(P::Tag, sent + 2));
        ASSERT_TRUE(Settled());
        world.StepFrames(1);
        EXPECT_TRUE(UIMgr::GetPanel(screen)) << screen;
        // Closed again so that a later check cannot find this screen still open and pass by
        // mistake.
        UIMgr::ClosePanel(screen);
        world.StepFrames(1);
    }
};

TEST_F(ActivityPanelTest, RowsFollowThePriorityHighestFirstWithTheirTimesAndBadges) {
    ActivityPanel* list = OpenList();
    ASSERT_NE(list, nullptr);
    std::vector<int> ids;
    for (const auto& e : list->allActivity()) ids.push_back(e->id());
    // Eleven events are served and event 7 is dropped because its table row is not listed, which
    // leaves ten.
    ASSERT_EQ(ids.size(), 10u);
    // Priorities 60, 50, 40, 30 and 5. Places 5 to 7 hold the three events of priority 3, then
    // follow 8 with 2 and 99 with 1.
    EXPECT_EQ(std::vector<int>(ids.begin(), ids.begin() + 5), (std::vector<int>{12001, 4001, 3001, 2001, 19500}));
    EXPECT_EQ(std::vector<int>(ids.end() - 2, ids.end()), (std::vector<int>{8, 99})) << "equal priorities in any order between";
    EXPECT_EQ(list->loopListView()->itemCount(), 10);

    ActivityListItem* signIn = RowAt(list, 2);
    ASSERT_NE(signIn, nullptr);
    EXPECT_EQ(signIn->activityData()->id(), 3001);
    EXPECT_EQ(signIn->activitytime()->text(), "3月5日08:00--3月12日23:59");
    EXPECT_EQ(RowAt(list, 1)->gameObject()->name(), "ActivityListItem2") << "rows are named by their place";

    // The announcement row: lit while a valid announcement is unread, whatever the server marks.
    EXPECT_TRUE(ActivityListItem::AnyAnnouncementUnread());
    // Nothing has been marked yet, so this badge comes from the unread announcement alone.
    EXPECT_TRUE(HasBadge(RowAt(list, 0)));
    EXPECT_FALSE(HasBadge(RowAt(list, 1)));
    // Records announcement 1 as read. The two marks after it then separate the rules: 12001 must
    // ignore its mark, while 4001 must light up because of it.
    LocalDataManager::Instance().SetIntWithId(LocalDataEnum::GameAnnounceRedPoint, 1, 1);
    Mark(RedPointModuleType::ActivityPoint, 12001);
    Mark(RedPointModuleType::ActivityPoint, 4001);
    list->loopListView()->RefreshAllShownItem();
    world.StepFrames(1);  // a removed badge goes at the end of the frame
    EXPECT_FALSE(HasBadge(RowAt(list, 0)));
    EXPECT_TRUE(HasBadge(RowAt(list, 1)));

    struct Case {
        int type;
        std::optional<std::string> text;
    };
    // An empty text and no text at all are different results: types 2 and 12 give an empty string,
    // type 8 gives nullopt. Type 42 has no case of its own, so it gives an empty string and logs.
    for (const Case& c : {Case{7, "3月5日08:00--3月12日23:59"}, Case{14, "3月5日08:00--3月12日23:59"}, Case{2, ""},
                          Case{12, ""}, Case{8, std::nullopt}, Case{42, ""}})
        EXPECT_EQ(ActivityListItem::TimeText(c.type, At(3, 5, 8, 0), At(3, 12, 23, 59)), c.text) << c.type;
    // Exactly one line also shows that none of the known types before it fell through to the
    // default.
    EXPECT_EQ(LogCount("默认activity item type : 42"), 1);
}

TEST_F(ActivityPanelTest, NoOpenEventShowsNoRows) {
    // Each event fails a different rule: 4001 has a listed row but state 2, while 7 is kept out by
    // its table row.
    Serve<PGetActivities>([](PGetActivities::response& r) { r.set_data(List<ActivityData>({Event(4001, 2), Event(7)})); });
    // SetUp has already logged in with the full list. This second login fetches again, and its
    // reply replaces that list whole.
    Login();
    ActivityPanel* list = OpenList();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->allActivity().empty());
    EXPECT_EQ(list->loopListView()->itemCount(), 0);
}

TEST_F(ActivityPanelTest, SevenDaysAndSignInOpenOnlyAfterTheirForcedFetchSucceeds) {
    CheckFetchGate<PGetSevenDaysData>(4001, "SevenDaysPanel");
    CheckFetchGate<PGetSignInData>(3001, "DailyCheckPanel");
}

TEST_F(ActivityPanelTest, BirthdaysOpenTheirTypesBirthdayAndUnknownTypesOnlyLog) {
    std::vector<int> opened;
    // Stands in for the festivals' entry and records the id it is asked for. The id asked for
    // follows the row's type 20, not the event's own id 19500.
    Ports::StandEntry<OpenCharacterBirthday>([&](const OpenCharacterBirthday& a) { opened.push_back(a.eventId); });
    Tap(19500);
    EXPECT_EQ(opened, std::vector<int>{20001});
    Tap(99);
    // Nothing opens for this type, yet Tap has still checked that the list closed.
    EXPECT_EQ(LogCount("未知type : 99"), 1);
    Tap(2001);
    EXPECT_NE(UIMgr::GetPanel("FundBannerPanel"), nullptr) << "the fund row opens the fund entry screen";
}

TEST_F(ActivityPanelTest, TheCollectMapShowsItsIntroductionFirstAndTheTopUpAndDiyOpenAfterTheirReplies) {
    std::vector<int> states{0, 1};  // the map's state on each request
    int asks = 0, hubs = 0;
    // Both entries capture the test's locals by reference, so the counters and states can be
    // changed between taps.
    Ports::StandEntry<OpenCollectMapHub>([&hubs](const OpenCollectMapHub&) { ++hubs; });
    Ports::StandEntry<FetchCollectMap>([&](const FetchCollectMap& a) {
        auto data = std::make_shared<ActivityDrawingData>();
        // The first request reads states[0] and every later one states[1]. With {0, 1} the map is
        // unseen at first and seen when asked again after the introduction.
        data->set_state(states[static_cast<std::size_t>(std::min(asks, 1))]);
        data->set_start_spds_id(501);
        ++asks;
        // The reply is given inside the call itself, so these taps need no wait for the server.
        a.fetched(data);
    });
    Tap(10001);
    // The introduction (501) plays on the dialogue player; without its document it ends at once,
    // and the map is asked again.
    EXPECT_EQ(LogCount("dialogue 501 cannot be played"), 1);
    EXPECT_EQ(asks, 2) << "asked again once the introduction ends";
    EXPECT_EQ(hubs, 1);

    // Seen already: straight to the map.
    states = {1, 1};
    // Going back to 0 makes the next request read states[0] again, which is now 1.
    asks = 0;
    Tap(10001);
    EXPECT_EQ(asks, 1);
    EXPECT_EQ(LogCount("dialogue 501 cannot be played"), 1) << "no introduction again";
    EXPECT_EQ(hubs, 2);

    Serve<PGetDIYData>([](PGetDIYData::response&) {});
    Tap(13001);
    ASSERT_TRUE(Settled());
    world.StepFrames(1);
    // The total is 1 with no starting value taken off, so the login does not fetch this record,
    // unlike the ones in CheckFetchGate.
    EXPECT_EQ(server.CountOf(PGetDIYData::Tag), 1u) << "the shop's record is fetched first";
    EXPECT_TRUE(UIMgr::GetPanel("DIYHousePanel")) << "and the shop opens after the reply";
    Serve<PGetActivityTotalRechargeData>([](PGetActivityTotalRechargeData::response&) {});
    Tap(14001);
    ASSERT_TRUE(Settled());
    world.StepFrames(1);
    EXPECT_TRUE(UIMgr::GetPanel("ActivityRechargePanel"));
}

TEST_F(ActivityPanelTest, TheHelpPopUpShowsItsTextAndTheMessagePopUpRunsItsCallbackBeforeClosing) {
    // Opened without data, the pop-up falls back to document 0.
    UIMgr::OpenPanel<ActivityHelpPanel>(UILevel::Level2);
    world.StepFrames(1);
    ActivityHelpPanel* help = UIMgr::GetPanel<ActivityHelpPanel>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->docId(), 0);
    EXPECT_EQ(help->label()->text(), "帮助零");
    // The namespace is needed: plain Tap here is the fixture's own, which takes an event id. The
    // second stepped afterwards lets the closing finish.
    accounttest::Tap(help->cover()->gameObject());
    world.Step(1.0);
    EXPECT_EQ(UIMgr::GetPanel<ActivityHelpPanel>(), nullptr);
    ActivityHelpPanel::Open(ActivityHelpPanel::kSevenDaysTips);
    world.StepFrames(1);
    ASSERT_NE(UIMgr::GetPanel<ActivityHelpPanel>(), nullptr);
    EXPECT_EQ(UIMgr::GetPanel<ActivityHelpPanel>()->label()->text(), "七日帮助");

    int oks = 0;
    // Set inside the callback, because after the tap the box is gone and the order of callback and
    // closing could no longer be seen.
    bool openWhenCalled = false;
    auto data = std::make_shared<ActivityMessagePanelData>();
    data->docId = 6500;
    data->okCallback = [&] {
        ++oks;
        openWhenCalled = UIMgr::GetPanel<ActivityMessagePanel>() != nullptr;
    };
    UIMgr::OpenPanel<ActivityMessagePanel>(UILevel::Level2, data);
    world.StepFrames(1);
    ActivityMessagePanel* box = UIMgr::GetPanel<ActivityMessagePanel>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->label()->text(), "七日帮助");
    accounttest::Tap(box->cover()->gameObject());
    world.Step(1.0);
    // Unlike the help pop-up above, this one needs a button; the callback count of 1 further down
    // also shows that the cover tap did not run it.
    ASSERT_NE(UIMgr::GetPanel<ActivityMessagePanel>(), nullptr) << "the cover does not close it";
    accounttest::Tap(box->oK()->gameObject());
    world.Step(1.0);
    EXPECT_EQ(oks, 1);
    EXPECT_TRUE(openWhenCalled);
    EXPECT_EQ(UIMgr::GetPanel<ActivityMessagePanel>(), nullptr);

    // Without data there is no callback to run, and the cancel button must still close the box.
    UIMgr::OpenPanel<ActivityMessagePanel>(UILevel::Level2);  // no callbacks
    world.StepFrames(1);
    ASSERT_NE(UIMgr::GetPanel<ActivityMessagePanel>(), nullptr);
    accounttest::Tap(UIMgr::GetPanel<ActivityMessagePanel>()->cancel()->gameObject());
    world.Step(1.0);
    EXPECT_EQ(UIMgr::GetPanel<ActivityMessagePanel>(), nullptr);
}

}  // namespace
}  // namespace Norvane
