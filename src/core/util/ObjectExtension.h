#pragma once
// Chainable helpers on any object: each returns the object it was given.
#include "engine/Log.h"

#include <utility>

namespace Norvane {

class ObjectExtension {
public:
    // Calls action with the object.
    template <class T, class Action>
    static T& ApplySelfTo(T& self, Action&& action) {
        action(self);
        return self;
    }

    // Writes an information line through the log.
    template <class T, class... A>
    static T& LogInfo(T& self, fmt::format_string<A...> format, A&&... args) {
        Engine::Log::Info(format, std::forward<A>(args)...);
        return self;
    }
};

}  // namespace Norvane
