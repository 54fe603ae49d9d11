#pragma once
// Subscriptions disposed together. Clear disposes every held one and empties the set, which stays
// usable; Dispose does the same and marks the set disposed, so anything added later is disposed at
// once. A composite is itself a subscription (it can sit in another composite).
#include "devtools/framework/rx/Disposable.h"

#include <cstddef>
#include <vector>

namespace Norvane::Rx {

class CompositeDisposable final : public IDisposable {
public:
    void Add(DisposablePtr item);
    // Disposes the item and takes it out; false when it was not held.
    bool Remove(const DisposablePtr& item);
    void Clear();
    void Dispose() override;

    std::size_t Count() const { return items_.size(); }
    bool IsDisposed() const { return disposed_; }

private:
    std::vector<DisposablePtr> items_;
    bool disposed_ = false;
};

}  // namespace Norvane::Rx
