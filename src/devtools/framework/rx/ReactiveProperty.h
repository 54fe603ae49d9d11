#pragma once
// A value that publishes itself: a subscriber gets the current value at once, then every new one.
// Setting the value it already holds publishes nothing.
//
//   Rx::ReactiveProperty<bool> on{false};
//   on.AsObservable().Subscribe([](bool v) { ... });   // called with false
//   on.Value(true);                                    // called with true
#include "devtools/framework/rx/Subject.h"

#include <memory>
#include <utility>

namespace Norvane::Rx {

template <class T>
class ReactiveProperty {
public:
    explicit ReactiveProperty(T initial = T{}) : core_(std::make_shared<Core>(std::move(initial))) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const { return core_->value; }
    void Value(T value) {
        if (value == core_->value) return;
        SetValueAndForceNotify(std::move(value));
    }
    void SetValueAndForceNotify(T value) {
        core_->value = std::move(value);
        core_->changes.OnNext(core_->value);
    }

    Observable<T> AsObservable() const {
        std::weak_ptr<Core> weak = core_;
        return Observable<T>([weak](const Observer<T>& o) -> DisposablePtr {
            std::shared_ptr<Core> core = weak.lock();
            if (!core) return Disposable::Empty();
            o.OnNext(core->value);
            return core->changes.AsObservable().SubscribeRaw(o);
        });
    }
    DisposablePtr Subscribe(std::function<void(const T&)> onNext) const {
        return AsObservable().Subscribe(std::move(onNext));
    }

private:
    struct Core {
        explicit Core(T v) : value(std::move(v)) {}
        T value;
        Subject<T> changes;
    };
    std::shared_ptr<Core> core_;
};

}  // namespace Norvane::Rx
