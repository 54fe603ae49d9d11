// The alarm views a screen template may carry: the alarm card's texts, the time picker's start
// and the fill lines of its hour and minute, and the circle placement.
#include "dating/clock/CirclePathControl.h"
#include "dating/clock/ClockCardView.h"
#include "dating/clock/ClockSettingView.h"
#include "dating/clock/ClockTestSupport.h"

#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "ui/widgets/NumberWheel.h"

#include <gtest/gtest.h>

namespace Norvane {
namespace {

using namespace clocktest;

class ClockTemplateViewsTest : public ClockTest {
protected:
    // The object starts without children, so the view works on parts made for it. The step
    // outlasts kFillSeconds by 0.1 s, which lets the fills of the starting values end before a
    // test reads them.
    ClockSettingView* Picker(int hour, int minute) {
        auto* view = Engine::GameObject::Create("picker")->AddComponent<ClockSettingView>();
        view->Init(*DateTime::FromCivil(2027, 3, 10, hour, minute));
        world.Step(ClockSettingView::kFillSeconds + 0.1);
        return view;
    }
    static float HourFill(ClockSettingView* v) { return v->hourLine->fillAmount(); }
};

TEST_F(ClockTemplateViewsTest, TheCardNamesTheRingAndShowsTheTimeWithBlanksAroundTheColon) {
    auto* card = Engine::GameObject::Create("card")->AddComponent<ClockCardView>();
    card->Init(Alarm(7, 5, false));
    EXPECT_EQ(card->sound->text(), "早安");
    EXPECT_EQ(card->time->text(), "07 : 05");
    ClockSetting unknown = Alarm(23, 59, true);
    unknown.sound = 4242;
    // The same card is filled a second time with a ring id that is not in the table, so the empty
    // name also shows that the earlier name does not linger.
    card->Init(unknown);
    EXPECT_EQ(card->sound->text(), "");
    EXPECT_EQ(card->time->text(), "23 : 59");
}

TEST_F(ClockTemplateViewsTest, ThePickerStartsAtTheTimeOrTheClockAndItsLinesFollowTheWheels) {
    // 15:30 gives 15 % 12 / 12 = 0.25 for the hour line and 30 / 60 = 0.5 for the minute line.
    ClockSettingView* picker = Picker(15, 30);
    EXPECT_EQ(picker->hourWheel->Value(), 15);
    EXPECT_EQ(picker->minuteWheel->Value(), 30);
    EXPECT_EQ(picker->hour, 15);
    EXPECT_FLOAT_EQ(HourFill(picker), 0.25f) << "3 on the dial";
    EXPECT_FLOAT_EQ(picker->minuteLine->fillAmount(), 0.5f);

    SetNow(2027, 3, 10, 9, 45);
    ClockSettingView* midnight = Picker(0, 0);
    EXPECT_EQ(midnight->hourWheel->Value(), 9) << "an hour of 0 takes the clock's";
    EXPECT_EQ(midnight->minuteWheel->Value(), 45);

    // Noon fills the dial round from the morning and empties it coming back, then starts over.
    struct Case {
        int from, to;
        float midway, after;
    } cases[] = {
        {11, 12, 1.0f, 0.0f},
        {13, 12, 0.0f, 1.0f},
        {12, 18, 0.5f, 0.5f},
    };
    // From 11 the line goes from 11/12 towards 1 and then drops to 0; from 13 it goes from 1/12
    // towards 0 and then jumps to 1. From 12 it has already started over at 0, so 18 fills it
    // plainly to 0.5.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from * 100 + c.to);
        ClockSettingView* v = Picker(c.from, 10);
        v->OnHourChanged(c.to);
        world.Step(ClockSettingView::kFillSeconds / 2);
        const float half = HourFill(v);
        world.Step(ClockSettingView::kFillSeconds);
        EXPECT_FLOAT_EQ(HourFill(v), c.after);
        EXPECT_EQ(v->hour, c.to);
        // Where the fill heads for one amount and ends on another, a look after half the time must
        // not find the final amount yet; this shows that the jump waits for the fill.
        if (c.midway != c.after) {
            EXPECT_NE(half, c.after) << "on its way";
        }
    }
    ClockSettingView* same = Picker(8, 10);
    const float before = HourFill(same);
    same->OnHourChanged(8);
    world.Step(ClockSettingView::kFillSeconds);
    EXPECT_FLOAT_EQ(HourFill(same), before) << "an unchanged hour does nothing";
}

TEST_F(ClockTemplateViewsTest, TheCircleControlPutsZeroDegreesStraightUpAndTurnsClockwise) {
    auto* dot = Engine::GameObject::Create("dot")->AddComponent<CirclePathControl>();
    dot->radius = 100;
    struct Case {
        float deg, x, y;
    } cases[] = {{0, 0, 100}, {90, 100, 0}, {180, 0, -100}, {270, -100, 0}, {30, 50, 86.6025f}};
    // The positions are x = 100 * sin(deg) and y = 100 * cos(deg): 30 degrees gives 50 and
    // 86.6025. The tolerance takes up the float rounding of the sines.
    for (const Case& c : cases) {
        dot->SetValue(c.deg);
        EXPECT_NEAR(dot->transform()->localPosition().x, c.x, 1e-3) << c.deg;
        EXPECT_NEAR(dot->transform()->localPosition().y, c.y, 1e-3) << c.deg;
    }
}

}  // namespace
}  // namespace Norvane
