#include "devtools/framework/rx/MainThreadDispatcher.h"

#include "devtools/framework/rx/Observable.h"
#include "engine/Ref.h"

#include <algorithm>
#include <utility>

namespace Norvane::Rx {

DisposablePtr MainThreadDispatcher::AddTick(std::function<void()> tick) {
    auto entry = std::make_shared<Tick>();
    entry->fn = std::move(tick);
    ticks_.push_back(entry);
    Engine::Ref<MainThreadDispatcher> self(this);
    // The handle holds the tick weakly: only the dispatcher owns it (and what it captures), so
    // a subscription that holds its own handle makes no cycle. The function is not cleared
    // here, since a tick may dispose itself while it runs.
    std::weak_ptr<Tick> weak = entry;
    return Disposable::Create([self, weak] {
        std::shared_ptr<Tick> tick = weak.lock();
        if (!tick) return;
        tick->removed = true;
        MainThreadDispatcher* d = self.Get();
        if (d && !d->running_) std::erase(d->ticks_, tick);
    });
}

void MainThreadDispatcher::Update() {
    running_ = true;
    // Only the ticks that were there when the frame began; ticks added meanwhile wait.
    const std::size_t count = ticks_.size();
    for (std::size_t i = 0; i < count && i < ticks_.size(); ++i) {
        std::shared_ptr<Tick> tick = ticks_[i];  // held: the tick may remove itself
        if (!tick->removed && tick->fn) tick->fn();
    }
    running_ = false;
    std::erase_if(ticks_, [](const std::shared_ptr<Tick>& t) { return t->removed; });
}

namespace detail {

DisposablePtr EveryFrame(std::function<void()> tick) {
    MainThreadDispatcher* d = MainThreadDispatcher::Instance();
    if (!d) return Disposable::Empty();
    return d->AddTick(std::move(tick));
}

DisposablePtr Both(DisposablePtr a, DisposablePtr b) {
    return Disposable::Create([a = std::move(a), b = std::move(b)] {
        if (a) a->Dispose();
        if (b) b->Dispose();
    });
}

}  // namespace detail
}  // namespace Norvane::Rx
