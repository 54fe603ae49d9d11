#pragma once
// A label that shows the time left until an end time and calls back once when it is up.
//
//   view->Init(endUnixSeconds, "剩余购买时间：", [] { Refresh(); });
//
// The label shows prefix + "N天" while at least one whole day is left (N = whole days + 1), and
// prefix + "HH:MM:SS" below a day (00:00:00 once the time is up). It is refreshed every second
// by a routine on the UI root's object, so hiding the label does not stop it; the end action
// runs one second after the last refresh that found less than one second left. A new Init
// replaces the running countdown (whose end action then never runs); destroying the view stops
// it.
//
// The time left is measured on the server-aligned clock (TimeManager), not the device clock, so
// changing the device's time or zone cannot shorten or stretch a countdown.
#include "core/time/DateTime.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Engine {
class Text;
}

namespace Norvane {

class CountDownView : public Engine::Component {
public:
    using Engine::Component::Start;  // stays callable beside this class's own function of the name
    using Action = std::function<void()>;

    // The end time in whole seconds since 1970-01-01 00:00 UTC.
    void Init(std::int64_t unixTime, std::string prefix = {}, Action endCallback = {});
    // The end time as a date and time of the server's zone.
    void Init(const DateTime& endTime, std::string prefix = {}, Action endCallback = {});

    // The text shown for `remainingSeconds` left (negative once past the end).
    static std::string Format(const std::string& prefix, double remainingSeconds);

    Engine::Text* text() const;
    const std::string& prefix() const { return prefix_; }
    const DateTime& endTime() const { return endTime_; }
    bool running() const { return static_cast<bool>(timer_); }

protected:
    void OnDestroy() override;
    bool WantsFrameUpdates() const override { return false; }

private:
    void Start(std::int64_t endUnix, std::string prefix, Action endCallback);
    void StopTimer();
    static Engine::Routine TimeUpdate(Engine::Ref<CountDownView> view, std::uint64_t generation);

    Engine::Ref<Engine::Text> text_;
    std::string prefix_;
    DateTime endTime_;
    std::int64_t endUnix_ = 0;
    Action endCallback_;
    Engine::RoutineHandle timer_;
    Engine::Ref<Engine::Component> timerHost_;
    std::uint64_t generation_ = 0;  // which Init the running routine belongs to
};

}  // namespace Norvane
