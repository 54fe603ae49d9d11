/*
 * Owns a group of subscriptions and ends them together; Clear leaves the set usable, while Dispose
 * closes it for good.
 */
#include "devtools/framework/rx/CompositeDisposable.h"

#include <algorithm>
#include <utility>

namespace Norvane::Rx {

void CompositeDisposable::Add(DisposablePtr item) {
    if (!item) return;
    if (disposed_) {
        item->Dispose();
        return;
    }
    items_.push_back(std::move(item));
}

bool CompositeDisposable::Remove(const DisposablePtr& item) {
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end()) return false;
    // Held and erased before disposal, because Dispose may change this set and invalidate the
    // iterator.
    DisposablePtr held = std::move(*it);
    items_.erase(it);
    held->Dispose();
    return true;
}

void CompositeDisposable::Clear() {
    // Taken out first: a subscription disposed here may add to or clear this set.
    std::vector<DisposablePtr> items = std::move(items_);
    items_.clear();
    for (const DisposablePtr& item : items) item->Dispose();
}

void CompositeDisposable::Dispose() {
    if (disposed_) return;
    // Set before Clear, so an item added during disposal is disposed at once.
    disposed_ = true;
    Clear();
}

}  // namespace Norvane::Rx
