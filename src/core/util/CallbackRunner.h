#pragma once
// Runs a caller's callback so that it cannot throw into the code that called it back (the
// connection's dispatch, a push handler, a run of login fetches): an empty callback is skipped,
// and a throw is logged as "<owner>: <kind><what> failed: <why>" and goes no further.
//
//   constexpr CallbackRunner Call{"ActivityProxy"};
//   Call("RequestGetSignInCatReward", callback, true, rsp->items());
//   constexpr CallbackRunner Fetch{"CommonProxy", "the login fetch "};
#include "engine/Log.h"

#include <exception>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Norvane {

struct CallbackRunner {
    const char* owner;
    const char* kind = "the callback of ";

    template <class F, class... A>
    void operator()(std::string_view what, const F& fn, A&&... args) const {
        if constexpr (std::is_constructible_v<bool, const F&>)
            if (!fn) return;
        try {
            fn(std::forward<A>(args)...);
        } catch (const std::exception& e) {
            Engine::Log::Error("{}: {}{} failed: {}", owner, kind, what, e.what());
        }
    }
};

}  // namespace Norvane
