#pragma once
// Subscriptions of the developer tools' small observable layer: whatever Subscribe returns is an
// IDisposable, and disposing it ends the subscription (nothing more is delivered, the source lets
// the observer go). Disposing twice does nothing.
//
//   Rx::DisposablePtr sub = stream.Subscribe([](int v) { ... });
//   sub->Dispose();
//
// Dropping the handle does not end a subscription: the source keeps it until it ends or is
// disposed, as in the usual reactive libraries.
#include <functional>
#include <memory>

namespace Norvane::Rx {

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

using DisposablePtr = std::shared_ptr<IDisposable>;

class Disposable {
public:
    // Runs `action` on the first Dispose.
    static DisposablePtr Create(std::function<void()> action);
    // Nothing to end.
    static DisposablePtr Empty();
};

}  // namespace Norvane::Rx
