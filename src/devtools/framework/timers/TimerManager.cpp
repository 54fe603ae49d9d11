#include "devtools/framework/timers/TimerManager.h"

#include "devtools/framework/timers/Timer.h"

#include <utility>

namespace Norvane {

void TimerManager::RegisterTimer(std::shared_ptr<Timer> timer) {
    if (timer) timersToAdd_.push_back(std::move(timer));
}

void TimerManager::CancelAllTimers() {
    for (const auto& timer : timers_) timer->Cancel();
    // A timer waiting for its first frame is cancelled as well, so no one waits on a timer that
    // will never run.
    for (const auto& timer : timersToAdd_) timer->Cancel();
    timers_.clear();
    timersToAdd_.clear();
}

void TimerManager::UpdateAllTimers() {
    if (!timersToAdd_.empty()) {
        timers_.insert(timers_.end(), timersToAdd_.begin(), timersToAdd_.end());
        timersToAdd_.clear();
    }
    // A callback may register timers (they wait) or cancel everything (the lists empty): the
    // update walks a copy, and the done ones are then taken out of whatever the list holds.
    updating_.assign(timers_.begin(), timers_.end());
    for (const auto& timer : updating_) timer->Update();
    updating_.clear();
    std::erase_if(timers_, [](const std::shared_ptr<Timer>& t) { return t->isDone(); });
}

}  // namespace Norvane
