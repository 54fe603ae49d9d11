/*
 * Runs an hour wheel and a minute wheel and animates a fill line for each. Init finds the parts,
 * picks the starting values and hands each wheel a callback; from then on a wheel's report goes to
 * OnHourChanged or OnMinuteChanged. Those compare it with the value kept in the view, start the
 * fill and then store the new value.
 */
#include "dating/clock/ClockSettingView.h"

#include "dating/clock/ClockManager.h"
#include "dating/clock/ClockViews.h"

#include "core/time/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "ui/widgets/NumberWheel.h"
#include "ui/panels/PanelParts.h"

namespace Norvane {

void ClockSettingView::Bind() {
    // Awake and Init both call this, so whichever comes first finds the parts and the other call
    // does nothing.
    if (bound_) return;
    bound_ = true;
    Engine::GameObject* go = gameObject();
    hourWheel = ClockViews::Wheel(PanelParts::Get<Engine::GameObject>(go, "hours"));
    minuteWheel = ClockViews::Wheel(PanelParts::Get<Engine::GameObject>(go, "minutes"));
    hourLine = PanelParts::Get<Engine::Image>(go, "hourLine");
    minuteLine = PanelParts::Get<Engine::Image>(go, "minuteLine");
}

void ClockSettingView::Init(const DateTime& time) {
    Bind();
    // Cleared before the wheels start, so that a starting value other than 0 counts as a change
    // and fills its line.
    hour = 0;
    minute = 0;
    const DateTime now = ClockManager::LocalNow();
    // Hour and minute fall back separately: 00:30 opened at 09:45 starts the wheels at 9 and 30.
    const int startHour = time.Hour() != 0 ? time.Hour() : now.Hour();
    const int startMinute = time.Minute() != 0 ? time.Minute() : now.Minute();
    Engine::Ref<ClockSettingView> self(this);
    if (NumberWheel* wheel = hourWheel.Get())
        wheel->Init(0, 23, startHour, [self](int value) {
            if (ClockSettingView* v = self.Get()) v->OnHourChanged(value);
        });
    if (NumberWheel* wheel = minuteWheel.Get())
        wheel->Init(0, 59, startMinute, [self](int value) {
            if (ClockSettingView* v = self.Get()) v->OnMinuteChanged(value);
        });
}

void ClockSettingView::OnHourChanged(int value) {
    if (value == hour) return;
    if (Engine::Image* line = hourLine.Get()) {
        Engine::Tweens::KillTarget(line, true);  // an earlier fill ends where it was going
        if (value == 12) {
            // Noon: round to the full circle from the morning, back to none from the afternoon,
            // then the dial starts over.
            const bool fromMorning = hour <= 11;
            // The fill ends half a second later, so the callback holds a Ref and checks it in case
            // the image has gone by then.
            Engine::Ref<Engine::Image> ref(line);
            Engine::UiTweens::FillAmount(line, fromMorning ? 1.0f : 0.0f, kFillSeconds)
                .OnComplete([ref, fromMorning] {
                    if (Engine::Image* l = ref.Get()) l->SetFillAmount(fromMorning ? 0.0f : 1.0f);
                });
        } else {
            // 15 gives 3 / 12 = 0.25 and 18 gives 6 / 12 = 0.5; 0 empties the line.
            Engine::UiTweens::FillAmount(line, static_cast<float>(value % 12) / 12.0f, kFillSeconds);
        }
    }
    // Stored last because the noon case above still needs the old hour to tell morning from
    // afternoon.
    hour = value;
}

void ClockSettingView::OnMinuteChanged(int value) {
    if (value == minute) return;
    if (Engine::Image* line = minuteLine.Get()) {
        Engine::Tweens::KillTarget(line, true);  // an earlier fill ends where it was going
        Engine::UiTweens::FillAmount(line, static_cast<float>(value) / 60.0f, kFillSeconds);
    }
    minute = value;
}

}  // namespace Norvane
