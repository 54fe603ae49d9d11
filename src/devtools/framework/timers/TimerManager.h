#pragma once
// Runs the timers: a manager component whose single instance is found or made (a persistent
// object "TimerManager") by ComponentSingletonProperty. Every frame it takes in the timers
// registered since the last frame, updates every running timer in registration order and drops
// those that are done. A timer registered during an update waits for the next frame.
#include "core/util/ComponentSingletonProperty.h"
#include "core/util/ISingleton.h"
#include "core/util/ManagerBase.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Norvane {

class Timer;

class TimerManager final : public ManagerBase, public ISingleton {
public:
    // Null without a runtime.
    static TimerManager* Instance() { return ComponentSingletonProperty<TimerManager>::Instance(); }
    static TimerManager* TryInstance() { return ComponentSingletonProperty<TimerManager>::TryInstance(); }

    void RegisterTimer(std::shared_ptr<Timer> timer);
    // Cancels every timer, the running ones and the ones waiting to start, and empties both lists.
    void CancelAllTimers();
    void UpdateAllTimers();

    std::size_t RunningCount() const { return timers_.size(); }
    std::size_t WaitingCount() const { return timersToAdd_.size(); }

    void OnSingletonInit() override {}

protected:
    void Update() override { UpdateAllTimers(); }

private:
    std::vector<std::shared_ptr<Timer>> timers_;
    std::vector<std::shared_ptr<Timer>> timersToAdd_;
    // The timers of the update that runs (kept between frames, so a frame allocates nothing).
    std::vector<std::shared_ptr<Timer>> updating_;
};

}  // namespace Norvane
