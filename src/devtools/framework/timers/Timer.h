#pragma once
// One-shot and looping timers, updated once per frame by the TimerManager.
//
//   auto t = Timer::Register(2.0f, [] { ... });                      // once, 2 s of game time from now
//   auto beat = Timer::Register(1.0f, tick, {}, true, true, this);   // every second of real time,
//                                                                    // ended when `this` goes
//   t->Pause(); t->Resume(); t->Cancel();
//
// World time is the engine's game time (Engine::Time::time: stops while the game is paused and
// follows the time scale) or, with useRealTime, the real time since start-up. A timer fires in the
// first update at or after start + duration (Engine::Time::Reached); a looping one then starts
// over from that update, a one-shot one is completed. A timer is updated from the manager's next
// frame on, and the manager drops it in the update in which it is done (completed, cancelled, or
// its owner destroyed); from then on nothing of it is called. While paused its start moves
// forward with the world time, so the pause does not count. A timer of duration 0 or less reports
// ratio complete 1 and ratio remaining 0.
#include "engine/Ref.h"

#include <functional>
#include <memory>
#include <optional>

namespace Engine {
class Component;
}

namespace Norvane {

class TimerManager;

class Timer : public std::enable_shared_from_this<Timer> {
public:
    using Callback = std::function<void()>;
    using UpdateCallback = std::function<void(float elapsed)>;

    // Logs "Register <duration>", makes the timer and hands it to the manager (found or made).
    // Null without a runtime.
    static std::shared_ptr<Timer> Register(float duration, Callback onComplete, UpdateCallback onUpdate = {},
                                           bool isLooped = false, bool useRealTime = false,
                                           Engine::Component* autoDestroyOwner = nullptr);
    // Each does nothing for no timer.
    static void Cancel(const std::shared_ptr<Timer>& timer);
    static void Pause(const std::shared_ptr<Timer>& timer);
    static void Resume(const std::shared_ptr<Timer>& timer);
    // Cancels every timer of the manager, if there is one, and empties its lists.
    static void CancelAllRegisteredTimers();

    const float duration;
    const bool isLooped;
    const bool usesRealTime;
    bool isCompleted() const { return isCompleted_; }
    bool isCancelled() const { return timeElapsedBeforeCancel_.has_value(); }
    bool isPaused() const { return timeElapsedBeforePause_.has_value(); }
    bool isOwnerDestroyed() const;
    bool isDone() const { return isCompleted_ || isCancelled() || isOwnerDestroyed(); }

    // Not when done: the elapsed time becomes the cancel time and the pause ends.
    void Cancel();
    // Not when paused or done: the elapsed time becomes the pause time.
    void Pause();
    // When paused and not done: the pause ends.
    void Resume();

    Timer& OnUpdate(UpdateCallback callback);
    Timer& OnComplete(Callback callback);

    float GetTimeElapsed() const;
    float GetTimeRemaining() const { return duration - GetTimeElapsed(); }
    float GetRatioComplete() const;
    float GetRatioRemaining() const;
    double GetFireTime() const { return startTime_ + duration; }
    double GetTimeDelta() const { return WorldTime() - lastUpdateTime_; }

    Timer(float duration, Callback onComplete, UpdateCallback onUpdate, bool isLooped, bool useRealTime,
          Engine::Component* autoDestroyOwner);

private:
    friend class TimerManager;
    // One update (the manager's).
    void Update();
    double WorldTime() const;

    bool isCompleted_ = false;
    Callback onComplete_;
    UpdateCallback onUpdate_;
    double startTime_ = 0;
    double lastUpdateTime_ = 0;
    std::optional<float> timeElapsedBeforeCancel_;
    std::optional<float> timeElapsedBeforePause_;
    Engine::Ref<Engine::Component> autoDestroyOwner_;
    bool hasAutoDestroyOwner_ = false;
};

}  // namespace Norvane
