#pragma once
// The frame driver of the observable layer: a component singleton (a persistent object named
// "MainThreadDispatcher", made on first use) whose Update runs every registered tick once per
// frame, in registration order. A tick registered during a frame first runs in the next one; a
// tick removed during a frame does not run again, not even later in the same frame. Ticks go with
// the dispatcher when the runtime ends.
#include "core/util/ComponentSingletonProperty.h"
#include "core/util/ISingleton.h"
#include "devtools/framework/rx/Disposable.h"
#include "engine/Component.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace Norvane::Rx {

class MainThreadDispatcher final : public Engine::Component, public ISingleton {
public:
    // Null without a runtime.
    static MainThreadDispatcher* Instance() { return ComponentSingletonProperty<MainThreadDispatcher>::Instance(); }

    // Registers a tick; disposing the result removes it (nothing once the dispatcher is gone).
    DisposablePtr AddTick(std::function<void()> tick);
    std::size_t TickCount() const { return ticks_.size(); }

    void OnSingletonInit() override {}

protected:
    void Update() override;

private:
    struct Tick {
        std::function<void()> fn;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Tick>> ticks_;
    bool running_ = false;
};

}  // namespace Norvane::Rx
