/*
 * Runs a once-a-second countdown on a text label and fires an end action. Both Init forms reduce
 * to an end in Unix seconds and meet in Start, which stops the old routine and launches TimeUpdate
 * on a host component. The routine works out the time left afresh from the server clock at each
 * pass instead of counting down, so late frames do not add up to an error. The generation number
 * ties each routine to the Init that started it.
 */
#include "ui/widgets/CountDownView.h"

#include "core/time/TimeManager.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "ui/panels/QUIManager.h"

#include <cmath>
#include <fmt/format.h>

namespace Norvane {

namespace {

// Seconds since 1970 on the server-aligned clock, with the fraction of the running second.
double ServerNow() {
    // LastReceiveST is the real time at which ServerTime was taken; adding the real time since
    // then moves it to now. If the difference is not finite, the last server time is used as it
    // stands.
    const double elapsed = Engine::Time::realtimeSinceStartup() - TimeManager::LastReceiveST();
    if (!std::isfinite(elapsed)) return static_cast<double>(TimeManager::ServerTime());
    return static_cast<double>(TimeManager::ServerTime()) + elapsed;
}

}  // namespace

// 183600 seconds (2 days 3 hours) gives days = 2 and shows 3; 86399 gives days = 0 and shows
// 23:59:59.
std::string CountDownView::Format(const std::string& prefix, double remainingSeconds) {
    if (!std::isfinite(remainingSeconds)) remainingSeconds = 0;
    // Whole seconds toward zero; the range keeps the integer arithmetic below safe.
    const double clamped = std::fmax(-1e15, std::fmin(1e15, remainingSeconds));
    const std::int64_t total = static_cast<std::int64_t>(std::trunc(clamped));
    const std::int64_t days = total / 86400;
    if (days < 1) {
        // Division and remainder keep the sign, so -7300 yields -2, -1 and -40; each part is
        // raised to 0 separately.
        auto part = [](std::int64_t v) { return v < 0 ? std::int64_t{0} : v; };
        return fmt::format("{}{:02}:{:02}:{:02}", prefix, part(total / 3600 % 24), part(total / 60 % 60),
                           part(total % 60));
    }
    return fmt::format("{}{}天", prefix, days + 1);
}

Engine::Text* CountDownView::text() const { return text_.Get(); }

void CountDownView::Init(std::int64_t unixTime, std::string prefix, Action endCallback) {
    Start(unixTime, std::move(prefix), std::move(endCallback));
}

void CountDownView::Init(const DateTime& endTime, std::string prefix, Action endCallback) {
    Start(TimeManager::ConvertDateTimeInt(endTime), std::move(prefix), std::move(endCallback));
}

void CountDownView::Start(std::int64_t endUnix, std::string prefix, Action endCallback) {
    text_ = GetComponent<Engine::Text>();
    endUnix_ = endUnix;
    endTime_ = TimeManager::GetCurrentDateTime(endUnix);
    prefix_ = std::move(prefix);
    endCallback_ = std::move(endCallback);
    // Must come before timerHost_ is overwritten, since the old routine can be stopped only on the
    // host that runs it.
    StopTimer();
    // The UI root hosts the routine so a hidden label keeps counting; without one the view does.
    Engine::Component* host = QUIManager::Instance();
    if (!host) host = this;
    timerHost_ = host;
    // The raised generation makes any earlier routine quit at its next check, even if it was not
    // stopped through its host.
    timer_ = host->StartCoroutine(TimeUpdate(Engine::Ref<CountDownView>(this), ++generation_));
}

void CountDownView::StopTimer() {
    if (timer_)
        if (Engine::Component* host = timerHost_.Get()) host->StopCoroutine(timer_);
    timer_ = {};
    timerHost_ = nullptr;
}

void CountDownView::OnDestroy() { StopTimer(); }

// Static and given a Ref because the host can outlive the view: the view is looked up again after
// each wait.
Engine::Routine CountDownView::TimeUpdate(Engine::Ref<CountDownView> view, std::uint64_t generation) {
    for (;;) {
        CountDownView* self = view.Get();
        if (!self || self->generation_ != generation) co_return;
        const double remaining = static_cast<double>(self->endUnix_) - ServerNow();
        // Taken before the wait and tested after it, so the last text stays visible for a full
        // second before the end action.
        const double lastSeconds = std::trunc(remaining);
        if (Engine::Text* label = self->text_.Get()) label->SetText(Format(self->prefix_, remaining));
        co_await Engine::WaitRealSeconds(1.0);
        self = view.Get();
        if (!self || self->generation_ != generation) co_return;
        if (lastSeconds < 1) {
            // The action is moved out and the timer state cleared before the call, so the action
            // may start a new countdown or destroy the view; nothing of the view is touched
            // afterwards.
            Action end = std::move(self->endCallback_);
            self->endCallback_ = nullptr;
            self->timer_ = {};
            self->timerHost_ = nullptr;
            if (end) end();
            co_return;
        }
    }
}

}  // namespace Norvane
