#pragma once
#include <utility>

namespace Norvane {

class FuncOrActionOrEventExtension {
public:
    // Calls the action when it is set; true when it was called.
    template <class Action, class... Args>
    static bool InvokeGracefully(const Action& action, Args&&... args) {
        if (!action) return false;
        action(std::forward<Args>(args)...);
        return true;
    }
};

}  // namespace Norvane
