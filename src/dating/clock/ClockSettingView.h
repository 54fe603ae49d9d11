#pragma once
// A time picker that a screen template may carry: an hour wheel (0 to 23) and a minute wheel
// (0 to 59), each with a fill line (an image's fill amount) that shows the hour on a 12-hour dial
// and the minute on the hour. A changed value fills its line in kFillSeconds; passing 12 o'clock
// fills the hour line round to the full circle (coming from the morning) or empties it (coming
// back from the afternoon) and then starts it over.
//
// Parts below the view: hours and minutes (number wheels, made when the template has none),
// hourLine and minuteLine (Image).
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Norvane {

class DateTime;
class NumberWheel;

class ClockSettingView : public Engine::Component {
public:
    static constexpr const char* TypeName = "ClockSettingView";
    static constexpr float kFillSeconds = 0.5f;

    Engine::Ref<NumberWheel> hourWheel;
    Engine::Ref<NumberWheel> minuteWheel;
    Engine::Ref<Engine::Image> hourLine;
    Engine::Ref<Engine::Image> minuteLine;
    int hour = 0;
    int minute = 0;

    // The wheels start at the time's hour and minute; an hour (or minute) of 0 takes the device
    // clock's instead. Each wheel reports its starting value, which sets its line.
    void Init(const DateTime& time);
    void OnHourChanged(int value);
    void OnMinuteChanged(int value);
    void Bind();

protected:
    void Awake() override { Bind(); }
    bool WantsFrameUpdates() const override { return false; }

private:
    bool bound_ = false;
};

}  // namespace Norvane
