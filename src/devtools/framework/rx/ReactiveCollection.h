#pragma once
// A list that publishes its changes: each addition (index and value), each removal (the index the
// value had and the value) and each new count.
#include "devtools/framework/rx/Subject.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace Norvane::Rx {

template <class T>
struct CollectionAddEvent {
    int Index = 0;
    T Value{};
};

template <class T>
struct CollectionRemoveEvent {
    int Index = 0;
    T Value{};
};

template <class T>
class ReactiveCollection {
public:
    ReactiveCollection() = default;
    ReactiveCollection(const ReactiveCollection&) = delete;
    ReactiveCollection& operator=(const ReactiveCollection&) = delete;

    void Add(T value) {
        items_.push_back(std::move(value));
        const int index = static_cast<int>(items_.size()) - 1;
        added_.OnNext(CollectionAddEvent<T>{index, items_.back()});
        count_.OnNext(Count());
    }
    // Removes the first element equal to the value; false when there is none.
    bool Remove(const T& value) {
        auto it = std::find(items_.begin(), items_.end(), value);
        if (it == items_.end()) return false;
        RemoveAt(static_cast<int>(it - items_.begin()));
        return true;
    }
    // An index outside the list removes nothing.
    void RemoveAt(int index) {
        if (index < 0 || index >= Count()) return;
        T value = std::move(items_[static_cast<std::size_t>(index)]);
        items_.erase(items_.begin() + index);
        removed_.OnNext(CollectionRemoveEvent<T>{index, value});
        count_.OnNext(Count());
    }

    int Count() const { return static_cast<int>(items_.size()); }
    const std::vector<T>& Items() const { return items_; }

    Observable<CollectionAddEvent<T>> ObserveAdd() const { return added_.AsObservable(); }
    Observable<CollectionRemoveEvent<T>> ObserveRemove() const { return removed_.AsObservable(); }
    Observable<int> ObserveCountChanged() const { return count_.AsObservable(); }

private:
    std::vector<T> items_;
    Subject<CollectionAddEvent<T>> added_;
    Subject<CollectionRemoveEvent<T>> removed_;
    Subject<int> count_;
};

}  // namespace Norvane::Rx
