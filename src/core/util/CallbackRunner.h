#pragma once
// Runs a caller's callback so that it cannot throw into the code that called it back (the
// connection's dispatch, a push handler): an empty callback is skipped, and a throw is logged as
// "<owner>: the callback of <what> failed: <why>" and goes no further.
//
//   constexpr CallbackRunner Call{"ActivityProxy"};
//   Call("RequestGetSignInCatReward", callback, true, rsp->items());
#include "engine/Log.h"

#include <exception>
#include <utility>

namespace Norvane {

struct CallbackRunner {
    const char* owner;

    template <class F, class... A>
    void operator()(const char* what, const F& fn, A&&... args) const {
        if (!fn) return;
        try {
            fn(std::forward<A>(args)...);
        } catch (const std::exception& e) {
            Engine::Log::Error("{}: the callback of {} failed: {}", owner, what, e.what());
        }
    }
};

}  // namespace Norvane
