/*
 * Turns the dispatcher's per-frame tick into streams: one source emits the frame count, and the
 * input streams filter it, polling the input state again for each subscriber.
 */
#include "devtools/framework/rx/FrameStreams.h"

#include "engine/Time.h"

namespace Norvane::Rx {

Observable<std::int64_t> FrameStreams::EveryUpdate() {
    return Observable<std::int64_t>([](const Observer<std::int64_t>& o) {
        // Copied into the tick, which outlives the observer reference.
        return detail::EveryFrame([o] { o.OnNext(Engine::Time::frameCount()); });
    });
}

Observable<std::int64_t> FrameStreams::OnMouseButtonDown(int button) {
    return EveryUpdate().Where([button](const std::int64_t&) { return Engine::Input::GetMouseButtonDown(button); });
}

Observable<std::int64_t> FrameStreams::OnKeyDown(Engine::KeyCode key) {
    return EveryUpdate().Where([key](const std::int64_t&) { return Engine::Input::GetShortcutDown(key); });
}

}  // namespace Norvane::Rx
