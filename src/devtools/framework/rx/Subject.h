#pragma once
// A stream that its owner pushes values into: every current observer gets each value, in the
// order they subscribed. Observers that subscribe or leave while a value is delivered take part
// from the next value on. After OnError or OnCompleted the subject is stopped: later values are
// dropped and a new observer gets the end at once. Disposing a subscription after the subject is
// gone does nothing.
#include "devtools/framework/rx/Observable.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Norvane::Rx {

template <class T>
class Subject {
public:
    Subject() : core_(std::make_shared<Core>()) {}
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    void OnNext(const T& value) {
        if (core_->stopped) return;
        for (const auto& entry : Snapshot())
            if (!entry->removed) entry->observer.OnNext(value);
    }
    void OnError(const std::string& error) {
        if (core_->stopped) return;
        core_->stopped = true;
        core_->error = error;
        for (const auto& entry : Snapshot())
            if (!entry->removed) entry->observer.OnError(error);
        core_->entries.clear();
    }
    void OnCompleted() {
        if (core_->stopped) return;
        core_->stopped = true;
        for (const auto& entry : Snapshot())
            if (!entry->removed) entry->observer.OnCompleted();
        core_->entries.clear();
    }

    bool HasObservers() const { return !core_->entries.empty(); }
    std::size_t ObserverCount() const { return core_->entries.size(); }

    Observable<T> AsObservable() const {
        std::weak_ptr<Core> weak = core_;
        return Observable<T>([weak](const Observer<T>& o) -> DisposablePtr {
            std::shared_ptr<Core> core = weak.lock();
            if (!core) return Disposable::Empty();
            if (core->stopped) {
                if (core->error) o.OnError(*core->error);
                else o.OnCompleted();
                return Disposable::Empty();
            }
            auto entry = std::make_shared<Entry>(Entry{o, false});
            core->entries.push_back(entry);
            // Held weakly: only the subject owns its observers, so a subscription that holds its
            // own handle makes no cycle.
            std::weak_ptr<Entry> weakEntry = entry;
            return Disposable::Create([weak, weakEntry] {
                std::shared_ptr<Entry> e = weakEntry.lock();
                if (!e) return;
                e->removed = true;
                if (std::shared_ptr<Core> c = weak.lock()) std::erase(c->entries, e);
            });
        });
    }
    DisposablePtr Subscribe(std::function<void(const T&)> onNext) const {
        return AsObservable().Subscribe(std::move(onNext));
    }

private:
    struct Entry {
        Observer<T> observer;
        bool removed;
    };
    struct Core {
        std::vector<std::shared_ptr<Entry>> entries;
        bool stopped = false;
        std::optional<std::string> error;
    };
    std::vector<std::shared_ptr<Entry>> Snapshot() const { return core_->entries; }

    std::shared_ptr<Core> core_;
};

}  // namespace Norvane::Rx
