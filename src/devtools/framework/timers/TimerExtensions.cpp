/*
 * Passes everything to Timer::Register, with the component moved from first argument to last,
 * where it becomes the owner whose destruction ends the timer.
 */
#include "devtools/framework/timers/TimerExtensions.h"

#include <utility>

namespace Norvane {

std::shared_ptr<Timer> TimerExtensions::AttachTimer(Engine::Component* behaviour, float duration,
                                                    Timer::Callback onComplete, Timer::UpdateCallback onUpdate,
                                                    bool isLooped, bool useRealTime) {
    return Timer::Register(duration, std::move(onComplete), std::move(onUpdate), isLooped, useRealTime, behaviour);
}

}  // namespace Norvane
