// The lottery widgets: the time dial's setting and countdown modes (and its run-out after a
// speed-up), the history box's pages, the message box's forms and the chosen-tag slot.
#include "cards/lottery/LotteryTestSupport.h"

#include "cards/lottery/LotteryChooseSlot.h"
#include "cards/lottery/LotteryMsgBox.h"
#include "cards/lottery/LotteryNumberWheel.h"
#include "cards/lottery/LotteryRecordItem.h"
#include "cards/lottery/LotteryRecordMsgInfo.h"
#include "cards/lottery/LotteryTimeSetting.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "protocol/SprotoType/CardLotteryHistoryData.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace lotterytest;

// Builds each widget on a bare object instead of loading the lottery scene. The RectTransform is
// added first, so it is already there when the widget itself is added.
class LotteryWidgetsTest : public LotteryTest {
protected:
    template <class T>
    T* Make(const char* name) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        go->AddComponent<Engine::RectTransform>();
        return go->AddComponent<T>();
    }
};

TEST_F(LotteryWidgetsTest, TheDialSetsTwoToTwelveHoursAndShowsThePrecision) {
    auto* dial = Make<LotteryTimeSetting>("time_setting");
    // In setting mode the first two arguments are the hour and the minute, here 2:00.
    dial->Init(2, 0, false, nullptr);
    world.StepFrames(3);
    EXPECT_EQ(dial->GetDuration(), 7200);
    EXPECT_EQ(dial->progressTips->text(), "挖掘精度65%") << "7200 s takes the second row's 655";
    // Hours 2 to 12 make 11 items and minutes 0 to 59 make 60.
    EXPECT_EQ(dial->hourWheel->items.size(), 11u);
    EXPECT_EQ(dial->minuteWheel->items.size(), 60u);
    // The handlers are called directly, as the wheels' callbacks would call them, so no scrolling
    // has to be simulated.
    dial->OnMinuteChanged(30);
    EXPECT_EQ(dial->GetDuration(), 7200 + 1800);
    dial->OnHourChanged(12);
    EXPECT_EQ(dial->minute, 0) << "twelve hours force the minutes to 0";
    EXPECT_EQ(dial->minuteWheel->Value(), 0);
    dial->OnMinuteChanged(15);
    EXPECT_EQ(dial->minute, 0);
    EXPECT_EQ(dial->GetDuration(), 12 * 3600);
    // Twelve hours are 43200 s, past the table's longest time of 28800 s.
    EXPECT_EQ(dial->progressTips->text(), "挖掘精度0%") << "beyond the last row";
}

TEST_F(LotteryWidgetsTest, TheCountdownShowsTheTimeLeftAndRunsOutAfterASpeedUp) {
    auto* dial = Make<LotteryTimeSetting>("time_setting");
    // An end that has passed: zeros and an empty ring.
    dial->Init(kNow - 100, kNow - 10, true, nullptr);
    // Long enough for five fixed steps. The remainder is negative, so the step shows zeros and the
    // ring's progress is clamped to 0.
    world.Step(0.1);
    EXPECT_EQ(dial->hourWheel->Value(), 0);
    EXPECT_EQ(dial->minuteWheel->Value(), 0);
    EXPECT_EQ(dial->second_txt->text(), "00");
    EXPECT_FLOAT_EQ(dial->minute_line->fillAmount(), 0);
    EXPECT_FALSE(Shown(dial->progressTips));
    // A dig whose start is its end counts one second as its whole length: full until the end.
    TimeManager::SetServerTime(kNow, Engine::Time::realtimeSinceStartup());
    // The length of 0 is raised to 1, so about 5 s left over 1 s is clamped to a full ring.
    dial->Init(kNow + 5, kNow + 5, true, nullptr);
    world.Step(0.1);
    EXPECT_FLOAT_EQ(dial->minute_line->fillAmount(), 1);
    // A running dig of 2 h 30 min with 1 h 1 min 5 s left, then sped up.
    TimeManager::SetServerTime(kNow, Engine::Time::realtimeSinceStartup());
    // 5335 s gone and 3665 s left make 9000 s; 3665 s is 1 h 1 min 5 s, hence a 1 on both wheels.
    dial->Init(kNow - 5335, kNow + 3665, true, nullptr);
    world.Step(0.1);
    EXPECT_EQ(dial->hourWheel->Value(), 1);
    EXPECT_EQ(dial->minuteWheel->Value(), 1);
    EXPECT_NEAR(dial->minute_line->fillAmount(), 3665.0 / 9000.0, 0.001);
    dial->SpeedUpTime();
    // Ten steps take off roughly a tenth, so the value must have fallen without reaching zero.
    world.Step(0.2);
    EXPECT_GT(dial->leftTime, 0);
    EXPECT_LT(dial->leftTime, 3665);
    // Together with the 0.2 s above this passes the 500 steps after which the factor is zero.
    world.Step(9.9);
    EXPECT_EQ(dial->leftTime, 0) << "within ten seconds whatever the end";
    EXPECT_EQ(dial->second_txt->text(), "00");
}

TEST_F(LotteryWidgetsTest, TheHistoryPagesByTenAndATotalOfNoneHidesThePaging) {
    auto* box = Make<LotteryRecordMsgInfo>("RecordMsgInfo");
    auto list = std::make_shared<std::vector<std::shared_ptr<SprotoType::CardLotteryHistoryData>>>();
    for (int i = 0; i < 23; ++i) {
        auto e = std::make_shared<SprotoType::CardLotteryHistoryData>();
        // Even entries carry card 3103 and odd ones 3101, so the second row's title has to come
        // from the item whose effect_1 is 3101.
        e->set_card_id(i % 2 ? 3101 : 3103);
        e->set_time_dt("t" + std::to_string(i));
        list->push_back(e);
    }
    int closed = 0;
    box->SetData(list, 23, [&] { ++closed; });
    // 23 entries at ten a page make two full pages and a last one of three.
    EXPECT_EQ(box->totalPage, 3);
    EXPECT_FALSE(Shown(box->PrvBtn));
    EXPECT_TRUE(Shown(box->NextBtn));
    EXPECT_EQ(box->pageText->text(), "第1/3页");
    EXPECT_EQ(box->Items[0]->timeText->text(), "t0");
    EXPECT_EQ(box->Items[0]->roleText->text(), "Tavin");
    EXPECT_EQ(box->Items[1]->titleText->text(), "初遇");
    ASSERT_TRUE(Tap(box->NextBtn));
    ASSERT_TRUE(Tap(box->NextBtn));
    // curPage counts from 0 while the page text counts from 1, so two taps lead from "第1/3页" to
    // index 2, whose first entry is number 20.
    EXPECT_EQ(box->curPage, 2);
    EXPECT_FALSE(Shown(box->NextBtn));
    EXPECT_TRUE(Shown(box->PrvBtn));
    EXPECT_TRUE(Shown(box->Items[2]));
    EXPECT_FALSE(Shown(box->Items[3])) << "the last page holds three";
    EXPECT_EQ(box->Items[0]->timeText->text(), "t20");
    ASSERT_TRUE(Tap(box->BackBtn));
    EXPECT_EQ(closed, 1);
    // The box is made active again because Shown looks at the parents too: inside a hidden box the
    // checks for hidden paging below would pass whatever SetData did.
    box->gameObject()->SetActive(true);
    box->SetData(list, 50, {});
    EXPECT_EQ(box->totalPage, 3) << "pages count the entries received";
    // The list still holds 23 entries, so it is the total of 0 that hides the paging.
    box->SetData(list, 0, {});
    EXPECT_FALSE(Shown(box->pageText));
    EXPECT_FALSE(Shown(box->PrvBtn));
    EXPECT_FALSE(Shown(box->NextBtn));
}

TEST_F(LotteryWidgetsTest, TheMessageBoxFormsPlaceTheirButtonsAndThePlainOneConfirmsOnATap) {
    auto* box = Make<LotteryMsgBox>("LotteryMsgBox");
    std::vector<MsgBoxBtnType> answers;
    auto at = [](Engine::Button* b) { return b->gameObject()->GetComponent<Engine::RectTransform>()->anchoredPosition(); };
    box->ShowSpecial("t", "a", "b", "pic", [&](MsgBoxBtnType t) { answers.push_back(t); });
    EXPECT_EQ(at(box->DoNothingBtn), (Engine::Vector2{0, 134}));
    EXPECT_EQ(at(box->ConfirmBtn), (Engine::Vector2{232, 134}));
    ASSERT_TRUE(Tap(box->DoNothingBtn));
    EXPECT_FALSE(box->IsShown());
    // An item id of -1 leaves the icon hidden, and this form moves the DoNothing button to the
    // parked position.
    box->Show("t", "a", "b", -1, [&](MsgBoxBtnType t) { answers.push_back(t); });
    EXPECT_EQ(at(box->DoNothingBtn), LotteryMsgBox::kParked);
    EXPECT_FALSE(Shown(box->ItemIcon));
    ASSERT_TRUE(Tap(box->CancelBtn));
    box->Show("help", "body", [&](MsgBoxBtnType t) { answers.push_back(t); });
    EXPECT_EQ(at(box->ConfirmBtn), LotteryMsgBox::kParked);
    EXPECT_EQ(box->desc2->text(), "");
    ASSERT_TRUE(Tap(box->EmptyBtn));
    // One answer for each form, in the order of the taps, also shows that no form called its
    // callback twice.
    EXPECT_EQ(answers, (std::vector<MsgBoxBtnType>{MsgBoxBtnType::Nothing, MsgBoxBtnType::Cancel, MsgBoxBtnType::OK}));
}

TEST_F(LotteryWidgetsTest, AChosenSlotOfTagZeroIsEmpty) {
    auto* slot = Make<LotteryChooseSlot>("TagSlot1");
    slot->Selected(13);
    EXPECT_EQ(slot->TagId(), 13);
    // Tag 13 is of type 2 in the test tables, whose name is "地点".
    EXPECT_EQ(slot->tagTypeName->text(), "地点");
    EXPECT_TRUE(Shown(slot->fg));
    // Emptying follows a real tag on purpose, so what the slot showed before has to be cleared;
    // its id becomes -1, not the 0 passed in.
    slot->Selected(0);
    EXPECT_EQ(slot->TagId(), -1);
    EXPECT_TRUE(Shown(slot->bg));
    EXPECT_FALSE(Shown(slot->fg));
}

}  // namespace
}  // namespace Norvane
