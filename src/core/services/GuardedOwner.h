#pragma once
// The liveness of a service or of a family of records kept on a service, and the one way they
// continue after a reply: Continue(then) gives a callback that runs `then` with the owner first,
// and does nothing once the owner is gone (or its liveness_ was ended). `then` is a callable
// whose first parameter is the owner's own type, or one of its member functions:
//
//   NetSender::Send<PGetMail>(req, Continue([](MailProxy& self, const RecordPtr& reply) { ... }));
//   NetSender::Send<PGetDreams>(req, Continue(&EDSProxy::OnReceiveGetDreams));
//
// Other callbacks of the owner (push handlers, delayed calls) use liveness_.Wrap directly.
#include "engine/Liveness.h"

#include <type_traits>
#include <utility>

namespace Norvane {

namespace detail {
template <class M>
struct MemberOf;
template <class R, class C, class... A>
struct MemberOf<R (C::*)(A...)> {
    using Class = C;
    template <class S, class...>
    struct First {
        using type = S;
    };
    using FirstParam = typename First<A..., void>::type;
};
template <class R, class C, class... A>
struct MemberOf<R (C::*)(A...) const> : MemberOf<R (C::*)(A...)> {};

// The owner type a continuation takes first: a member function's class, or the first parameter
// of a callable's call operator.
template <class F>
struct ContinuationOwner {
    using type = std::remove_reference_t<typename MemberOf<decltype(&F::operator())>::FirstParam>;
};
template <class F>
    requires std::is_member_function_pointer_v<F>
struct ContinuationOwner<F> {
    using type = typename MemberOf<F>::Class;
};
}  // namespace detail

class GuardedOwner {
protected:
    GuardedOwner() = default;
    ~GuardedOwner() = default;

    template <class F>
    auto Continue(F then) {
        using Self = std::remove_const_t<typename detail::ContinuationOwner<F>::type>;
        static_assert(std::is_base_of_v<GuardedOwner, Self>, "a continuation takes its owner first");
        return liveness_.Bind(static_cast<Self&>(*this), std::move(then));
    }

    Engine::Liveness liveness_;
};

}  // namespace Norvane
