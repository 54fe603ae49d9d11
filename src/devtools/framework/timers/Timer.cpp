/*
 * Timers that measure game time or real time and call back on progress and completion. Register
 * creates a timer and hands it to the shared TimerManager; Update then moves it on one step at a
 * time. Elapsed time is derived from startTime_, so pausing shifts that start instead of counting.
 */
#include "devtools/framework/timers/Timer.h"

#include "devtools/framework/timers/TimerManager.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace Norvane {
namespace {

// The manager every timer goes to; a weak handle, so a new runtime finds or makes a new one.
Engine::Ref<TimerManager>& Manager() {
    static Engine::Ref<TimerManager> manager;
    return manager;
}

}  // namespace

Timer::Timer(float duration_, Callback onComplete, UpdateCallback onUpdate, bool looped, bool useRealTime,
             Engine::Component* autoDestroyOwner)
    : duration(duration_),
      isLooped(looped),
      usesRealTime(useRealTime),
      onComplete_(std::move(onComplete)),
      onUpdate_(std::move(onUpdate)),
      autoDestroyOwner_(autoDestroyOwner),
      hasAutoDestroyOwner_(autoDestroyOwner != nullptr) {
    // Set in the body because WorldTime reads usesRealTime, which must already have its value.
    startTime_ = WorldTime();
    lastUpdateTime_ = startTime_;
}

std::shared_ptr<Timer> Timer::Register(float duration, Callback onComplete, UpdateCallback onUpdate, bool isLooped,
                                       bool useRealTime, Engine::Component* autoDestroyOwner) {
    Engine::Log::Info("Register {}", duration);
    if (!Manager().Get()) Manager() = TimerManager::Instance();
    TimerManager* manager = Manager().Get();
    // Callers can get null here; the static Cancel, Pause and Resume accept it.
    if (!manager) {
        Engine::Log::Error("Timer: no timer manager (no runtime); the timer is not registered");
        return nullptr;
    }
    auto timer = std::make_shared<Timer>(duration, std::move(onComplete), std::move(onUpdate), isLooped, useRealTime,
                                         autoDestroyOwner);
    manager->RegisterTimer(timer);
    return timer;
}

void Timer::Cancel(const std::shared_ptr<Timer>& timer) {
    if (timer) timer->Cancel();
}
void Timer::Pause(const std::shared_ptr<Timer>& timer) {
    if (timer) timer->Pause();
}
void Timer::Resume(const std::shared_ptr<Timer>& timer) {
    if (timer) timer->Resume();
}

void Timer::CancelAllRegisteredTimers() {
    // Does not create a manager just to cancel nothing.
    if (TimerManager* manager = Manager().Get()) manager->CancelAllTimers();
}

bool Timer::isOwnerDestroyed() const {
    // Without this flag a timer that never had an owner would look like one whose owner is gone,
    // as the handle is null in both cases.
    if (!hasAutoDestroyOwner_) return false;
    const Engine::Component* owner = autoDestroyOwner_.Get();
    return !owner || owner->IsDestroying();
}

void Timer::Cancel() {
    if (isDone()) return;
    // Taken before the pause value is cleared, because GetTimeElapsed reads it: a timer paused at
    // 2 s is cancelled at 2 s.
    timeElapsedBeforeCancel_ = GetTimeElapsed();
    timeElapsedBeforePause_.reset();
}

void Timer::Pause() {
    if (isPaused() || isDone()) return;
    timeElapsedBeforePause_ = GetTimeElapsed();
}

void Timer::Resume() {
    if (!isPaused() || isDone()) return;
    timeElapsedBeforePause_.reset();
}

Timer& Timer::OnUpdate(UpdateCallback callback) {
    onUpdate_ = std::move(callback);
    return *this;
}

Timer& Timer::OnComplete(Callback callback) {
    onComplete_ = std::move(callback);
    return *this;
}

double Timer::WorldTime() const { return usesRealTime ? Engine::Time::realtimeSinceStartup() : Engine::Time::time(); }

float Timer::GetTimeElapsed() const {
    // A frame that comes late still reports exactly the duration, not more.
    if (isCompleted_ || Engine::Time::Reached(WorldTime(), GetFireTime())) return duration;
    if (timeElapsedBeforeCancel_) return *timeElapsedBeforeCancel_;
    if (timeElapsedBeforePause_) return *timeElapsedBeforePause_;
    return static_cast<float>(WorldTime() - startTime_);
}

// A timer without length is complete from the start: no division by zero.
float Timer::GetRatioComplete() const { return duration > 0 ? GetTimeElapsed() / duration : 1.0f; }
float Timer::GetRatioRemaining() const { return duration > 0 ? (duration - GetTimeElapsed()) / duration : 0.0f; }

void Timer::Update() {
    if (isDone()) return;
    const double now = WorldTime();
    if (isPaused()) {
        // Moves the start along with the clock. With start 10, last update 12 and now 12.5, the
        // start becomes 10.5 and the elapsed time stays 2.
        startTime_ += now - lastUpdateTime_;
        lastUpdateTime_ = now;
        return;
    }
    lastUpdateTime_ = now;
    // Runs before the completion check, so the last update reports the full duration ahead of
    // onComplete_.
    if (onUpdate_) onUpdate_(GetTimeElapsed());
    // The update callback may have ended the timer.
    if (isDone()) return;
    if (Engine::Time::Reached(now, GetFireTime())) {
        if (onComplete_) onComplete_();
        if (isLooped) {
            // The next round counts from this frame, not from the exact fire time, so a late
            // frame's excess is not carried over.
            startTime_ = now;
        } else {
            isCompleted_ = true;
        }
    }
}

}  // namespace Norvane
