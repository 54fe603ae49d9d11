#pragma once
// The developer tools' small observable layer (no reactive library is among the build's
// packages): streams of values that observers subscribe to, with the few operators the test
// bench uses.
//
//   Rx::DisposablePtr sub = Rx::FrameStreams::OnMouseButtonDown(0)
//                               .BufferUntilQuiet(0.25)
//                               .Subscribe([](const std::vector<std::int64_t>& presses) { ... });
//
// A stream is cold: each Subscribe runs its source anew. Subscribe gates the observer: after
// Dispose, an error or the end nothing more reaches it, also when the source calls it
// synchronously while it is being subscribed. Everything runs on the main thread; time-based
// operators follow the game clock (Engine::Time::time) and are checked once per frame by the
// MainThreadDispatcher.
#include "devtools/framework/rx/Disposable.h"
#include "engine/Time.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Norvane::Rx {

// The value of a stream that only says "it happened" (a click).
struct Unit {
    constexpr bool operator==(const Unit&) const = default;
};

template <class T>
struct Observer {
    std::function<void(const T&)> onNext;
    std::function<void(const std::string&)> onError;
    std::function<void()> onCompleted;

    void OnNext(const T& value) const {
        if (onNext) onNext(value);
    }
    void OnError(const std::string& error) const {
        if (onError) onError(error);
    }
    void OnCompleted() const {
        if (onCompleted) onCompleted();
    }
};

namespace detail {

// One subscription as Subscribe hands it out: the source's own subscription, ended once.
class SubscriptionState final : public IDisposable {
public:
    bool stopped() const { return stopped_; }
    void Dispose() override {
        stopped_ = true;
        if (DisposablePtr upstream = std::move(upstream_)) {
            upstream_.reset();
            upstream->Dispose();
        }
    }
    // The source's subscription, once the source has returned it (disposed at once when the
    // subscription already ended meanwhile).
    void Attach(DisposablePtr upstream) {
        if (stopped_) {
            if (upstream) upstream->Dispose();
            return;
        }
        upstream_ = std::move(upstream);
    }

private:
    bool stopped_ = false;
    DisposablePtr upstream_;
};

// Runs `tick` once per frame, from the next frame on, until disposed (MainThreadDispatcher).
DisposablePtr EveryFrame(std::function<void()> tick);
// Both subscriptions as one.
DisposablePtr Both(DisposablePtr a, DisposablePtr b);

}  // namespace detail

template <class T>
class Observable {
public:
    using SubscribeFn = std::function<DisposablePtr(const Observer<T>&)>;

    // A stream that never emits.
    Observable() = default;
    explicit Observable(SubscribeFn subscribe) : subscribe_(std::move(subscribe)) {}

    DisposablePtr Subscribe(Observer<T> observer) const {
        auto state = std::make_shared<detail::SubscriptionState>();
        Observer<T> gated{
            [state, f = std::move(observer.onNext)](const T& value) {
                if (!state->stopped() && f) f(value);
            },
            [state, f = std::move(observer.onError)](const std::string& error) {
                if (state->stopped()) return;
                state->Dispose();
                if (f) f(error);
            },
            [state, f = std::move(observer.onCompleted)]() {
                if (state->stopped()) return;
                state->Dispose();
                if (f) f();
            }};
        state->Attach(SubscribeRaw(gated));
        return state;
    }
    DisposablePtr Subscribe(std::function<void(const T&)> onNext,
                            std::function<void(const std::string&)> onError = {},
                            std::function<void()> onCompleted = {}) const {
        return Subscribe(Observer<T>{std::move(onNext), std::move(onError), std::move(onCompleted)});
    }

    // The source's subscription without the gate (for operators).
    DisposablePtr SubscribeRaw(const Observer<T>& observer) const {
        return subscribe_ ? subscribe_(observer) : Disposable::Empty();
    }

    // The values that pass the test.
    template <class Pred>
    Observable<T> Where(Pred pred) const {
        Observable source = *this;
        return Observable<T>([source, pred](const Observer<T>& o) {
            return source.SubscribeRaw(Observer<T>{[o, pred](const T& v) {
                                                       if (pred(v)) o.OnNext(v);
                                                   },
                                                   o.onError, o.onCompleted});
        });
    }

    // Each value mapped through fn.
    template <class F, class U = std::decay_t<std::invoke_result_t<F, const T&>>>
    Observable<U> Select(F fn) const {
        Observable source = *this;
        return Observable<U>([source, fn](const Observer<U>& o) {
            return source.SubscribeRaw(Observer<T>{[o, fn](const T& v) { o.OnNext(fn(v)); }, o.onError, o.onCompleted});
        });
    }

    // Groups the values: a group ends, and is emitted, on the first frame at which `seconds` of
    // game time have passed since its last value without a further one. An error is passed on
    // at once; at the end the open group is emitted first.
    Observable<std::vector<T>> BufferUntilQuiet(double seconds) const {
        Observable source = *this;
        return Observable<std::vector<T>>([source, seconds](const Observer<std::vector<T>>& o) {
            struct Group {
                std::vector<T> items;
                double lastAt = 0;
            };
            auto group = std::make_shared<Group>();
            auto flush = [group, o] {
                std::vector<T> items = std::move(group->items);
                group->items.clear();
                o.OnNext(items);
            };
            DisposablePtr tick = detail::EveryFrame([group, flush, seconds] {
                if (!group->items.empty() && Engine::Time::Reached(Engine::Time::time(), group->lastAt + seconds)) flush();
            });
            DisposablePtr values = source.SubscribeRaw(Observer<T>{
                [group](const T& v) {
                    group->items.push_back(v);
                    group->lastAt = Engine::Time::time();
                },
                o.onError,
                [group, flush, o] {
                    if (!group->items.empty()) flush();
                    o.OnCompleted();
                }});
            return detail::Both(std::move(values), std::move(tick));
        });
    }

private:
    SubscribeFn subscribe_;
};

}  // namespace Norvane::Rx
