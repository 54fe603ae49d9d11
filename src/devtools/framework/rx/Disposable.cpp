#include "devtools/framework/rx/Disposable.h"

#include <utility>

namespace Norvane::Rx {
namespace {

class ActionDisposable final : public IDisposable {
public:
    explicit ActionDisposable(std::function<void()> action) : action_(std::move(action)) {}
    void Dispose() override {
        // Taken out before the call, so a dispose from inside the action does nothing.
        std::function<void()> action = std::move(action_);
        action_ = nullptr;
        if (action) action();
    }

private:
    std::function<void()> action_;
};

}  // namespace

DisposablePtr Disposable::Create(std::function<void()> action) {
    return std::make_shared<ActionDisposable>(std::move(action));
}

DisposablePtr Disposable::Empty() { return std::make_shared<ActionDisposable>(nullptr); }

}  // namespace Norvane::Rx
