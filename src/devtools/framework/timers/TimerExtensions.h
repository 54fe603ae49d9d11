#pragma once
// Timers owned by a scene component: the timer ends, calling nothing more, once the component is
// destroyed.
//
//   TimerExtensions::AttachTimer(this, 3.0f, [this] { Close(); });
#include "devtools/framework/timers/Timer.h"

#include <memory>

namespace Engine {
class Component;
}

namespace Norvane {

class TimerExtensions {
public:
    static std::shared_ptr<Timer> AttachTimer(Engine::Component* behaviour, float duration, Timer::Callback onComplete,
                                              Timer::UpdateCallback onUpdate = {}, bool isLooped = false,
                                              bool useRealTime = false);
};

}  // namespace Norvane
