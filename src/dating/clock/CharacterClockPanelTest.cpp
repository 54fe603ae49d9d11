// The alarm screens: the three pages of the alarm screen by the stored alarm, choosing and
// previewing rings, saving, the ring list.
#include "dating/clock/CharacterClockPanel.h"
#include "dating/clock/CharacterClockPanelData.h"
#include "dating/clock/CharacterClockRingView.h"
#include "dating/clock/ClockTestSupport.h"
#include "dating/clock/ClockTipsPanel.h"
#include "dating/clock/RingPanel.h"
#include "dating/clock/RingPanelData.h"

#include "engine/ui/Button.h"
#include "protocol/SprotoType/PSetClockRings.h"
#include "tables/DocModel.h"
#include "ui/dialogs/DialogTablesTestSupport.h"
#include "ui/dialogs/MessageTips.h"
#include "ui/panels/PanelParts.h"
#include "ui/widgets/NumberWheel.h"
#include "ui/widgets/TableGroup.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace clocktest;

// Runs the screens against the copied panel templates and small ring and text tables. Open hands
// the panel whatever alarm ClockManager holds at that moment, so a test that needs a stored alarm
// must add it first.
class CharacterClockPanelTest : public ClockTest {
protected:
    void SetUp() override {
        // Character 1 has two rings in group 1, none in group 2 and a lover-only one in group 3;
        // the tab tests rely on that gap. Character 2's ring must not show up in character 1's
        // lists.
        rings = R"({"id":1001,"chr":1,"type":1,"loveMode":false,"name":"早安","resName":"ring_a"},)"
                R"({"id":1002,"chr":1,"type":1,"loveMode":false,"name":"晨光","resName":"ring_b"},)"
                R"({"id":1003,"chr":1,"type":3,"loveMode":true,"name":"恋人","resName":"ring_c"},)"
                R"({"id":2001,"chr":2,"type":1,"loveMode":false,"name":"林夜早安","resName":"ring_d"})";
        ClockTest::SetUp();
        for (const char* t : {"Blueprints/UI/CharacterClockPanel.json", "Blueprints/UI/RingPanel.json",
                              "Blueprints/UI/ClockTipsPanel.json"})
            CopyShipped(t);
        // Ids 6004 and 6005 are the toasts. The others are headings at chr * 100 + base, so 6105
        // is character 1 with base 6005 and 6206 is character 2 with base 6006.
        WriteTable("DocTable", R"({"id":6004,"content":"设置成功"},{"id":6005,"content":"已取消"},)"
                               R"({"id":6101,"content":"新闹钟1"},{"id":6105,"content":"自己的1"},)"
                               R"({"id":6201,"content":"新闹钟2"},{"id":6206,"content":"别人的2"})");
        uitest::StandDocTexts([](int id) { return DocModel::Instance().GetDocContentById(id); });
        // All four rings are unlocked, so what the alarm screen lists here depends on character
        // and group alone.
        common->unlockRings = std::vector<int>{1001, 1002, 1003, 2001};
    }
    CharacterClockPanel* Open(int chr) {
        auto data = std::make_shared<CharacterClockPanelData>();
        data->character = chr;
        // Read the way the panel data expects it: an empty optional when no alarm is stored, which
        // leads to the setting page.
        data->record = ClockManager::Instance().GetClock();
        auto* p = UIMgr::OpenPanel<CharacterClockPanel>(UILevel::Level2, data, false);
        world.StepFrames(1);
        return p;
    }
    CharacterClockPanel* Screen() const { return UIMgr::GetPanel<CharacterClockPanel>(); }
    std::string Text(UIPanel* p, const std::string& path) {
        return Engine::Find<Engine::Text>(p->gameObject(), path)->text();
    }
    void Press(UIPanel* p, const std::string& path) {
        Engine::Find<Engine::Button>(p->gameObject(), path)->Press();
        world.StepFrames(1);
    }
    std::vector<std::string> Toasts() { return ToastsComingUp(0.3); }
    static bool Has(const std::vector<std::string>& v, const std::string& s) {
        return std::find(v.begin(), v.end(), s) != v.end();
    }
    std::vector<std::string> Played() const { return HostCalls("playClockSound"); }
};

// The alarm belongs to a character other than 2, so the panel opens on the otherRecord page.
// Cancelling has to remove both the stored record and the notification, then turn the same open
// panel into a new alarm for character 2.
TEST_F(CharacterClockPanelTest, AnotherCharactersAlarmCanBeCancelledForANewOne) {
    ClockManager::Instance().AddClock(Alarm(7, 0, true));
    CharacterClockPanel* p = Open(2);
    EXPECT_EQ(Text(p, "headText"), "别人的2");
    EXPECT_TRUE(PanelParts::Find<Engine::GameObject>(p, "pages/otherRecord")->activeSelf());
    EXPECT_FALSE(PanelParts::Find<Engine::GameObject>(p, "pages/settingPage")->activeSelf());
    Press(p, "pages/otherRecord/cancel_other_record");
    EXPECT_FALSE(ClockManager::Instance().GetClock());
    EXPECT_FALSE(HostCalls("removeNotification").empty());
    EXPECT_TRUE(Has(Toasts(), "已取消"));
    // The heading moves from 6206 to 6201 without reopening, because the panel drops its own
    // record and runs UpdateInfo again.
    EXPECT_EQ(Text(p, "headText"), "新闹钟2");
    EXPECT_TRUE(PanelParts::Find<Engine::GameObject>(p, "pages/settingPage")->activeSelf());
    ASSERT_TRUE(p->setting);
    EXPECT_EQ(p->setting->charId, 2);
    EXPECT_EQ(p->setting->sound, -1);
}

TEST_F(CharacterClockPanelTest, TheOwnAlarmShowsItsTimeAndReopensOnItsTabsWithoutChangingIt) {
    ClockSetting alarm = Alarm(7, 5, true);
    // The fixed date is what makes the last check work: OnTimeValueChanged would put today's date
    // on the time, so an unwanted rewrite shows even when hour and minute stay 07:05.
    alarm.time = *DateTime::FromCivil(2027, 3, 1, 7, 5);
    alarm.type = 3;
    alarm.sound = 1003;
    ClockManager::Instance().AddClock(alarm);
    CharacterClockPanel* p = Open(1);
    EXPECT_EQ(Text(p, "headText"), "自己的1");
    EXPECT_EQ(Text(p, "pages/selfRecord/time"), "07:05");
    EXPECT_EQ(Text(p, "pages/selfRecord/ringName"), "恋人");
    EXPECT_EQ(Text(p, "pages/selfRecord/repeat"), "开启");
    Press(p, "pages/selfRecord/change_self_clock");
    EXPECT_TRUE(PanelParts::Find<Engine::GameObject>(p, "pages/settingPage")->activeSelf());
    // Type 3 maps to tab index 2, and repeat on maps to tab 0.
    EXPECT_EQ(Engine::Find<TableGroup>(p->gameObject(), "pages/settingPage/ringTabs")->activeTable(), 2);
    EXPECT_EQ(Engine::Find<TableGroup>(p->gameObject(), "pages/settingPage/repeatTabs")->activeTable(), 0);
    // Longer than the 0.5 s of kScrollDelay, so the wheels have come to rest before they are read.
    world.Step(0.6);
    EXPECT_EQ(Engine::Find<NumberWheel>(p->gameObject(), "pages/settingPage/hourWheel")->Value(), 7);
    EXPECT_EQ(Engine::Find<NumberWheel>(p->gameObject(), "pages/settingPage/minuteWheel")->Value(), 5);
    ASSERT_TRUE(p->setting);
    EXPECT_EQ(p->setting->time, *DateTime::FromCivil(2027, 3, 1, 7, 5)) << "the time is not marked as changed";
}

TEST_F(CharacterClockPanelTest, RingsArePreviewedAndALoverOnlyRingNeedsTheLover) {
    CharacterClockPanel* p = Open(1);
    ASSERT_EQ(p->ringBtns.size(), 2u) << "group 1";
    // These row pointers are used only until the next tab click, which refills the rows.
    CharacterClockRingView* first = p->ringBtns[0].Get();
    CharacterClockRingView* second = p->ringBtns[1].Get();
    first->button->Press();
    first->button->Press();
    second->button->Press();
    // Three presses give two starts: the first plays ring_a, the second on the same row only stops
    // it, the third plays ring_b. Each press also sends one stop, hence three.
    EXPECT_EQ(Played(), (std::vector<std::string>{"ring_a", "ring_b"}));
    EXPECT_EQ(HostCalls("stopClockSound").size(), 3u) << "before each start, and the second click";
    EXPECT_EQ(p->playingId, 1002);
    EXPECT_EQ(p->setting->sound, 1002);
    EXPECT_FALSE(first->selected->activeSelf());
    EXPECT_TRUE(second->selected->activeSelf());

    // Group 3: the lover-only ring, greyed while the two are no couple.
    Engine::Find<TableGroup>(p->gameObject(), "pages/settingPage/ringTabs")->OnTableClick(2);
    // Ring 1003 is listed although it cannot be used: unlocking decides whether a row appears, the
    // lover state only whether it can be pressed.
    ASSERT_EQ(p->ringBtns.size(), 1u);
    EXPECT_FALSE(p->ringBtns[0]->button->interactable());
    Engine::Find<TableGroup>(p->gameObject(), "pages/settingPage/ringTabs")->OnTableClick(1);
    // Group 2 has no rings, so the list is emptied of the previous group's row and the no_ring
    // part appears instead.
    EXPECT_TRUE(p->ringBtns.empty());
    EXPECT_TRUE(PanelParts::Find<Engine::GameObject>(p, "pages/settingPage/no_ring")->activeSelf());
}

TEST_F(CharacterClockPanelTest, SavingNeedsARingThenReportsStoresAndConfirms) {
    CharacterClockPanel* p = Open(1);
    // No ring is chosen yet, so sound is still -1: the save shows the tip, keeps the screen open
    // and stores nothing.
    Press(p, "pages/settingPage/save");
    EXPECT_TRUE(Has(Toasts(), "还未选择铃声"));
    EXPECT_EQ(Screen(), p);
    EXPECT_FALSE(ClockManager::Instance().GetClock());

    p->ringBtns[0]->button->Press();
    // Tab 0 switches repeat on; a new alarm starts with it off, so the stored flag proves the
    // click reached the setting.
    Engine::Find<TableGroup>(p->gameObject(), "pages/settingPage/repeatTabs")->OnTableClick(0);
    Press(p, "pages/settingPage/save");
    EXPECT_TRUE(Has(Toasts(), "设置成功"));
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_NE(UIMgr::GetPanel<ClockTipsPanel>(), nullptr);
    auto stored = ClockManager::Instance().GetClock();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->sound, 1001);
    EXPECT_TRUE(stored->repeat);
    // The request travels to the test server separately from the local save, so the test pumps
    // until a message with the right tag has arrived.
    ASSERT_TRUE(PumpUntil([&] {
        for (const auto& r : server.Received())
            if (r.tag == Protocol::PSetClockRings::Tag) return true;
        return false;
    }));
    Press(UIMgr::GetPanel<ClockTipsPanel>(), "ok");
    world.StepFrames(2);
    EXPECT_EQ(UIMgr::GetPanel<ClockTipsPanel>(), nullptr);
}

TEST_F(CharacterClockPanelTest, TheRingListPreviewsTheUnlockedRingsOfEachGroup) {
    CharacterClockPanel* p = Open(1);
    // Leaves the alarm screen through OnBack, which already counts as the first of the three stops
    // checked at the end.
    Press(p, "pages/settingPage/cancel");
    auto data = std::make_shared<RingPanelData>();
    data->character = 1;
    // Only 1002 is passed as unlocked, so the list has one row even though 1001 shares its
    // character and group. The list goes by the data it is handed, not by the four rings unlocked
    // in SetUp.
    data->unlocked = {1002};
    auto* list = UIMgr::OpenPanel<RingPanel>(UILevel::Level3, data, false);
    world.StepFrames(1);
    ASSERT_EQ(list->rows.size(), 1u);
    EXPECT_EQ(list->rows[0]->name->text(), "晨光");
    list->rows[0]->button->Press();
    EXPECT_EQ(Played(), std::vector<std::string>{"ring_b"});
    Press(list, "back");
    world.Step(1);
    EXPECT_EQ(UIMgr::GetPanel<RingPanel>(), nullptr);
    EXPECT_EQ(HostCalls("stopClockSound").size(), 3u) << "the alarm screen's back, the preview, the list's back";
}

}  // namespace
}  // namespace Norvane
