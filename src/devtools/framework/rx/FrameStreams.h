#pragma once
// Streams driven by the frame (through the MainThreadDispatcher): every frame, the frames in
// which a mouse button or a key went down, and a value watched once per frame. Each starts with
// the frame after it is subscribed.
#include "devtools/framework/rx/Observable.h"
#include "engine/Input.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace Norvane::Rx {

class FrameStreams {
public:
    // The frame count of every frame.
    static Observable<std::int64_t> EveryUpdate();
    // The frames in which the mouse button went down (0 the left button, the first finger).
    static Observable<std::int64_t> OnMouseButtonDown(int button);
    // The frames in which the key went down as a shortcut (not while a text box has the focus).
    static Observable<std::int64_t> OnKeyDown(Engine::KeyCode key);

    // The value at once, then every frame in which it differs from the last one published.
    template <class T>
    static Observable<T> ObserveEveryValueChanged(std::function<T()> read) {
        return Observable<T>([read](const Observer<T>& o) {
            auto last = std::make_shared<std::optional<T>>(read());
            o.OnNext(**last);
            return EveryUpdate().SubscribeRaw(Observer<std::int64_t>{[read, last, o](const std::int64_t&) {
                T now = read();
                if (*last && **last == now) return;
                *last = now;
                o.OnNext(now);
            },
                                                                                o.onError, o.onCompleted});
        });
    }
};

}  // namespace Norvane::Rx
