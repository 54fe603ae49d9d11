// Dating in the running program: after login the date events of the four characters and the
// encounters arrive; from the main screen the lover button opens the sweetheart page of character
// 1, its calendar, and a tap on tomorrow's cell and the invitation button start the sample
// invitation with the server's permission. The date player plays it through the console (the
// box, an hour, a place, an event, the character's answer) and books the chosen event at
// tomorrow's chosen hour; the server's push files the booked date on that day, the calendar
// redraws it, and the cancel takes it off again. The sweetheart page also leads to the gallery of
// played dates and to the encounters, where a played chapter is reported and the server's chapter
// push opens the next one. The room's alarm screen saves an alarm, reported to the server, and
// the platform's fired notification rings it; the room's gift screen sends a gift from the bag,
// wraps it and closes with the server's items.
#include "app/testing/EndToEnd.h"

#include "dating/CommonDateEvents.h"
#include "dating/CommonClockRings.h"
#include "dating/CommonEncounters.h"
#include "dating/DateCalenderPanel.h"
#include "dating/SweetiePanel.h"
#include "dating/TimeObj.h"
#include "dating/DatingFeature.h"
#include "dating/clock/CharacterClockPanel.h"
#include "dating/clock/CharacterClockRingView.h"
#include "dating/clock/ClockManager.h"
#include "dating/clock/RemindPanel.h"
#include "dating/date/SweetDatePanel.h"
#include "dating/encounters/EncounterChapterView.h"
#include "dating/encounters/EncounterPanel.h"
#include "dating/gallery/LoverVideoPanel.h"
#include "dating/gifts/GivingPresentsPanel.h"
#include "dating/tables/DateEventModel.h"
#include "engine/Finder.h"
#include "engine/NativeHost.h"
#include "core/platform/NotificationMgr.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/LoopListViewItem.h"
#include "engine/ui/Text.h"
#include "protocol/SprotoType/EncounterChapterData.h"
#include "protocol/SprotoType/ItemData.h"
#include "protocol/SprotoType/PFinishEncounterSPDialog.h"
#include "protocol/SprotoType/PGetActivedDateEvent.h"
#include "protocol/SprotoType/PGetClockRings.h"
#include "protocol/SprotoType/PSendGift.h"
#include "protocol/SprotoType/PSetClockRings.h"
#include "story/spd/StandingPicDialogPanel.h"

#include "core/time/TimeManager.h"
#include "localserver/LocalServerState.h"
#include "navigation/MainMapModel.h"
#include "protocol/SprotoType/CharacterData.h"
#include "protocol/SprotoType/DateEventActived.h"
#include "protocol/SprotoType/DateEventData.h"
#include "protocol/SprotoType/PCanDate.h"
#include "protocol/SprotoType/PCancelDateEvent.h"
#include "protocol/SprotoType/PDateEvent.h"
#include "protocol/SprotoType/PGetDateEvents.h"
#include "protocol/SprotoType/PlayerData.h"
#include "ui/panels/PanelParts.h"
#include "ui/panels/UIMgr.h"

#include <gtest/gtest.h>

namespace Norvane::App {
namespace {

using namespace Norvane;

// Character 1 and the player are a couple (the sweetheart page is theirs).
void MakeCouple(EndToEnd& e2e) {
    e2e.server().WithState([](LocalServerState& s) {
        for (auto& c : *s.player->characters())
            if (c->id() == 1) {
                c->set_cp_rp(400);
                c->set_cp_state(1);
            }
    });
}

// The console path of an object below a screen.
std::string PathBelow(const UIPanel* panel, Engine::GameObject* object) {
    std::string path;
    for (Engine::Transform* t = object ? object->transform() : nullptr; t && t->gameObject() != panel->gameObject();
         t = t->parent())
        path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
    return path;
}

TEST(DatingEndToEndTest, FromTheMainScreenTheCalendarBooksTheChosenHourOfTomorrowAndCancelsIt) {
    EndToEnd e2e;
    // Character 1 and the player are a couple, with a love value in the band that never refuses,
    // so the answer is the acceptance.
    e2e.server().WithState([](LocalServerState& s) {
        for (auto& c : *s.player->characters())
            if (c->id() == 1) {
                c->set_cp_rp(400);
                c->set_cp_state(1);
            }
    });
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    ASSERT_TRUE(e2e.StepUntil([&] { return e2e.server().CountOf<SprotoType::PGetDateEvents>() == 4; }, 10));
    ASSERT_TRUE(e2e.StepUntil([] { return !CommonDateEvents::GetDateEventByChrId(1).empty(); }, 10));
    ASSERT_TRUE(e2e.StepUntil([] { return CommonEncounters::GetEncounterData(1) != nullptr; }, 10));
    EXPECT_EQ(CommonDateEvents::GetDateEventByChrId(1).size(), 1u) << "a memorial day";

    // The lover button: the date events again, then the sweetheart page; its calendar.
    std::string out = e2e.Run("click lover_group/lover\nstep 1");
    ASSERT_NE(UIMgr::GetPanel<SweetiePanel>(), nullptr) << out;
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PGetDateEvents>(), 5u);
    out = e2e.Run("click calenderBtn\nstep 1");
    DateCalenderPanel* calender = UIMgr::GetPanel<DateCalenderPanel>();
    ASSERT_NE(calender, nullptr) << out;

    // Tomorrow's cell (of this month or the first days of the next), then the invitation.
    const TimeObj tomorrow(TimeObj(TimeManager::GetUtcTime()), 1);
    const TimeObj shown = calender->currentTime;
    const int cell = tomorrow.month == shown.month ? shown.dayOffset + tomorrow.day - 1
                                                   : shown.dayOffset + shown.totalDays + tomorrow.day - 1;
    out = e2e.Run("click slots/slot" + std::to_string(cell) + "/dayBtn\nstep 0.5");
    EXPECT_EQ(calender->selectedIndex, cell) << out;
    EXPECT_NE(out.find("这一天还没有安排，邀请他约会吧~"), std::string::npos) << out;
    const std::int64_t midnight =
        TimeManager::ConvertDateTimeInt(*DateTime::FromCivil(tomorrow.year, tomorrow.month, tomorrow.day));
    out = e2e.Run("click dateBtn\nstep 0.5");
    ASSERT_TRUE(e2e.StepUntil([] { return UIMgr::GetPanel<SweetDatePanel>() != nullptr; }, 10)) << out;
    EXPECT_EQ(e2e.server().LastRequest<SprotoType::PCanDate>()->event_time(), midnight);

    out = e2e.Run("step 3");
    EXPECT_NE(out.find("screen SweetDatePanel"), std::string::npos) << out;
    EXPECT_NE(out.find("沈川"), std::string::npos) << out;
    EXPECT_NE(out.find("明天有空吗？想约你出去。"), std::string::npos) << out;
    e2e.ExpectAllReachable("SweetDatePanel");
    // Taps on the box until the next choice shows; what the console printed on the way.
    auto toChoice = [&e2e] {
        std::string seen;
        for (int i = 0; i < 5; ++i) {
            seen += e2e.Run("click contentBtn\nstep 1.5");
            if (seen.find("playerSeleteView/item0/Button") != std::string::npos) break;
        }
        return seen;
    };
    // The hours: the afternoon.
    out = toChoice();
    EXPECT_NE(out.find("\"上午十点\""), std::string::npos) << out;
    EXPECT_NE(out.find("\"下午两点\""), std::string::npos) << out;
    out = e2e.Run("click playerSeleteView/item1/Button\nstep 1.5");
    EXPECT_EQ(out.find("note:"), std::string::npos) << out;
    EXPECT_EQ(UIMgr::GetPanel<SweetDatePanel>()->timing, 14);
    // A place of the afternoon, then an event there.
    out = toChoice();
    EXPECT_NE(out.find("那去哪里好呢？"), std::string::npos) << out;
    out = e2e.Run("click playerSeleteView/item0/Button\nstep 1.5");
    const int place = UIMgr::GetPanel<SweetDatePanel>()->posId;
    ASSERT_NE(MainMapModel::Instance().GetMainMapById(place), nullptr) << out;
    EXPECT_NE(out.find(MainMapModel::Instance().GetPlaceName(place)), std::string::npos) << out;
    out = toChoice();
    EXPECT_NE(out.find("到了那里，想做些什么？"), std::string::npos) << out;
    out = e2e.Run("click playerSeleteView/item0/Button\nstep 1.5");
    const int event = UIMgr::GetPanel<SweetDatePanel>()->eventId;
    const DateEvent* row = DateEventModel::Instance().GetDateEventById(event);
    ASSERT_NE(row, nullptr) << out;
    EXPECT_EQ(row->pos, place);
    EXPECT_TRUE(DateEventModel::IsInTime(row->time, 14));
    EXPECT_NE(out.find(row->choice), std::string::npos) << out;
    // The answer, the last line, ending 1: the booking.
    out = e2e.Run("click contentBtn\nstep 1.5");
    EXPECT_NE(out.find("好，就这么说定了。明天见。"), std::string::npos) << out;
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PDateEvent>(), 0u);
    out = e2e.Run("click contentBtn\nstep 3");
    ASSERT_EQ(e2e.server().CountOf<SprotoType::PDateEvent>(), 1u) << e2e.Transcript();
    auto booking = e2e.server().LastRequest<SprotoType::PDateEvent>();
    EXPECT_EQ(booking->chr(), 1);
    EXPECT_EQ(booking->event_data_id(), event);
    EXPECT_EQ(booking->event_time(), midnight + 14 * 3600);
    EXPECT_EQ(UIMgr::GetPanel<SweetDatePanel>(), nullptr) << out;

    // The server's push files the booked date on tomorrow; the calendar redraws the day.
    ASSERT_TRUE(e2e.StepUntil([&] { return CommonDateEvents::GetDateEventByChrId(1).size() == 2; }, 5));
    const auto day = CommonDateEvents::GetDateByDay(1, tomorrow.year, tomorrow.month, tomorrow.day);
    ASSERT_EQ(day.size(), 1u);
    EXPECT_EQ(day[0]->event_type(), 4);
    EXPECT_EQ(day[0]->event_data_id(), event);
    // The booking dialogue pays nothing, so the calendar is shown again at once.
    out = e2e.Run("step 1");
    EXPECT_EQ(out.find("screen RewardPanel"), std::string::npos) << out;
    EXPECT_NE(out.find("screen DateCalenderPanel"), std::string::npos) << out;
    EXPECT_NE(out.find("约好在" + MainMapModel::Instance().GetPlaceName(place) + "见面"), std::string::npos) << out;
    ASSERT_TRUE(PanelParts::Find<Engine::GameObject>(calender, "cancelDateBtn")->activeInHierarchy()) << out;

    // The cancel: the server's push takes the date off the day.
    out = e2e.Run("click cancelDateBtn\nstep 1");
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PCancelDateEvent>(), 1u) << out;
    ASSERT_TRUE(e2e.StepUntil([&] { return CommonDateEvents::GetDateByDay(1, tomorrow.year, tomorrow.month, tomorrow.day).empty(); }, 5));
    out = e2e.Run("show");
    EXPECT_NE(out.find("约会已取消~"), std::string::npos) << out;
    out = e2e.Run("step 4");
    EXPECT_NE(out.find("这一天还没有安排，邀请他约会吧~"), std::string::npos) << out;
    EXPECT_TRUE(PanelParts::Find<Engine::GameObject>(calender, "dateBtn")->activeInHierarchy());
}

}  // namespace
}  // namespace Norvane::App

namespace Norvane::App {
namespace {

using namespace Norvane;

TEST(DatingEndToEndTest, TheSweetheartPageLeadsToTheEncountersWhoseNextChapterTheServerOpens) {
    EndToEnd e2e;
    MakeCouple(e2e);
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    ASSERT_TRUE(e2e.StepUntil([] { return CommonEncounters::GetEncounterData(1) != nullptr; }, 10));
    // The unlocked rings came with the login too.
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PGetClockRings>(), 1u);
    std::string out = e2e.Run("click lover_group/lover\nstep 1");
    ASSERT_NE(UIMgr::GetPanel<SweetiePanel>(), nullptr) << out;

    // The gallery of played dates, after the activated dates of character 1.
    out = e2e.Run("click loverVideoBtn\nstep 1");
    EXPECT_EQ(e2e.server().CountOf<SprotoType::PGetActivedDateEvent>(), 1u) << out;
    LoverVideoPanel* gallery = UIMgr::GetPanel<LoverVideoPanel>();
    ASSERT_NE(gallery, nullptr) << out;
    EXPECT_FALSE(gallery->CurrentData.empty());
    out = e2e.Run("click backBtn\nstep 1");
    EXPECT_EQ(UIMgr::GetPanel<LoverVideoPanel>(), nullptr) << out;

    // The encounters: chapter 101 is completed, 102 open, 103 locked.
    out = e2e.Run("click videoBtn\nstep 1");
    EncounterPanel* encounters = UIMgr::GetPanel<EncounterPanel>();
    ASSERT_NE(encounters, nullptr) << out;
    ASSERT_EQ(encounters->chapterViews().size(), 4u);
    EncounterChapterView* second = encounters->chapterViews().at(102).Get();
    EncounterChapterView* third = encounters->chapterViews().at(103).Get();
    EXPECT_TRUE(second->enter->gameObject()->activeInHierarchy());
    EXPECT_FALSE(third->enter->gameObject()->activeSelf());
    EXPECT_TRUE(third->locked->activeSelf());

    out = e2e.Run("click chapterAnchors/anchor1/" + second->gameObject()->name() + "/enter\nstep 2");
    ASSERT_NE(UIMgr::GetPanel<StandingPicDialogPanel>(), nullptr) << out;
    out += e2e.TapThroughDialogue(30);
    EXPECT_NE(out.find("傍晚的咖啡馆里"), std::string::npos) << out;
    ASSERT_TRUE(e2e.StepUntil([&] { return e2e.server().CountOf<SprotoType::PFinishEncounterSPDialog>() == 1; }, 10))
        << out << e2e.Run("screens");
    EXPECT_EQ(e2e.server().LastRequest<SprotoType::PFinishEncounterSPDialog>()->id(), 1);
    // The server's chapter push completes 102 and opens 103 on the screen.
    ASSERT_TRUE(e2e.StepUntil([] { return CommonEncounters::GetEncounterChapterData(1, 103)->state() == 1; }, 10));
    EXPECT_EQ(CommonEncounters::GetEncounterChapterData(1, 102)->state(), 2);
    out = e2e.Run("step 3\nscreens");
    EXPECT_NE(out.find("EncounterPanel (screen, shown)"), std::string::npos) << out;
    EXPECT_TRUE(third->enter->gameObject()->activeInHierarchy());
    EXPECT_TRUE(second->line_text->gameObject()->activeInHierarchy());
}

TEST(DatingEndToEndTest, TheAlarmIsSetOnCharacter1sScreenAndTheFiredNotificationRingsIt) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    ASSERT_TRUE(e2e.StepUntil([] { return !CommonClockRings::GetUnlockRings().empty(); }, 10));
    ClockManager::Instance().RemoveClock();
    // The room's clock button opens the alarm screen of its character.
    DatingFeature::OpenClock(1);
    std::string out = e2e.Run("step 1");
    CharacterClockPanel* screen = UIMgr::GetPanel<CharacterClockPanel>();
    ASSERT_NE(screen, nullptr) << out;
    out = e2e.Run("click pages/settingPage/save\nstep 0.2");
    EXPECT_NE(out.find("还未选择铃声"), std::string::npos) << out;
    out = e2e.Run("step 2");
    ASSERT_FALSE(screen->ringBtns.empty());
    const std::string ring = PathBelow(screen, screen->ringBtns[0]->button->gameObject());
    out = e2e.Run("click " + ring + "\nstep 0.3\nclick pages/settingPage/save\nstep 2");
    ASSERT_TRUE(e2e.StepUntil([&] { return e2e.server().CountOf<SprotoType::PSetClockRings>() == 1; }, 5)) << out;
    EXPECT_EQ(e2e.server().LastRequest<SprotoType::PSetClockRings>()->rings_id(), 1001);
    EXPECT_EQ(UIMgr::GetPanel<CharacterClockPanel>(), nullptr);
    auto alarm = ClockManager::Instance().GetClock();
    ASSERT_TRUE(alarm);
    EXPECT_EQ(alarm->charId, 1);
    out = e2e.Run("click ok\nstep 1");

    // The platform reports the fired alarm: the ringing screen opens; a tap on it closes it.
    ASSERT_TRUE(ClockManager::Instance().GetClock());
    ASSERT_NE(NotificationMgr::instance(), nullptr);
    Engine::NativeHost::Current().Post("OnNotification", "1");
    out = e2e.Run("step 1\nscreens");
    EXPECT_NE(out.find("RemindPanel"), std::string::npos) << out;
    ASSERT_NE(UIMgr::GetPanel<RemindPanel>(), nullptr) << out;
    out = e2e.Run("click cover\nstep 1");
    EXPECT_EQ(UIMgr::GetPanel<RemindPanel>(), nullptr) << out;
    ClockManager::Instance().RemoveClock();
}

TEST(DatingEndToEndTest, AGiftFromTheBagIsSentWrappedAndAnsweredWithTheServersItems) {
    EndToEnd e2e;
    ASSERT_TRUE(e2e.ReachMainScene()) << e2e.Transcript();
    bool closed = false;
    // The room opens the gift screen after its dialogue.
    DatingFeature::OpenGifts(1, 1, [&closed] { closed = true; });
    std::string out = e2e.Run("step 1\nclick menuRoot/givingPresentsBtn\nstep 1");
    GivingPresentsPanel* gifts = UIMgr::GetPanel<GivingPresentsPanel>();
    ASSERT_NE(gifts, nullptr) << out;
    ASSERT_EQ(gifts->giftItems.size(), 2u) << out << "the sample bag's rose and chocolate";
    Engine::LoopListViewItem* line = gifts->giftList()->GetShownItemByItemIndex(0);
    ASSERT_NE(line, nullptr);
    out = e2e.Run("click " + PathBelow(gifts, Engine::FindChild(line->gameObject(), "0/bagItem/btn")) + "\nstep 0.5");
    ASSERT_EQ(gifts->ChooseItemIdx, 0) << out;
    out = e2e.Run("click giftItemPanelRoot/giftItemPanel/sendGiftBtn\nstep 7");
    ASSERT_EQ(e2e.server().CountOf<SprotoType::PSendGift>(), 1u) << out;
    EXPECT_EQ(e2e.server().LastRequest<SprotoType::PSendGift>()->item_id(), 170001);
    EXPECT_EQ(e2e.server().LastRequest<SprotoType::PSendGift>()->chr(), 1);
    ASSERT_TRUE(e2e.StepUntil([&] { return closed; }, 10)) << out << e2e.Run("screens");
    EXPECT_EQ(UIMgr::GetPanel<GivingPresentsPanel>(), nullptr);
}

}  // namespace
}  // namespace Norvane::App
