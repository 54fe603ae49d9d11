#pragma once
// Liveness: a member that a plain C++ owner (a service, a model, a state machine) holds so that the
// callbacks it hands out do nothing once it is gone. Wrap(fn) returns a callable that runs fn only
// while the owner lives; a dead call returns a default value (nothing, nullptr, false, 0).
//
//   class MailProxy : public Proxy {
//       Engine::Liveness liveness_;
//       void Fetch() {
//           NetSender::Send<Protocol::PGetMail>(req, liveness_.Wrap([this](const RecordPtr& r) { OnMail(r); }));
//       }
//   };
//
// An engine object (a panel, a view, any component) is not guarded this way: capture a Ref<T> to
// it (engine/Ref.h), which reads null once the object is destroyed.
//
// Bind(owner, fn) is Wrap for a continuation that wants the owner itself: fn(owner, args...), or a
// member function of the owner. Handle() gives the copyable weak token itself, for code that checks by hand (a coroutine, a loop
// that may free its owner part way). End() kills every callback handed out so far, at once, while
// the owner lives on (a service unregistered at a restart); the ones handed out later are live.
// Copying or moving an owner gives the new object a liveness of its own: callbacks stay with the
// object that made them (they captured its address).
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Engine {

class Liveness {
public:
    // A weak view of an owner's life; as cheap to copy as a weak pointer.
    class Token {
    public:
        Token() = default;
        bool Alive() const { return !life_.expired(); }
        explicit operator bool() const { return Alive(); }

    private:
        friend class Liveness;
        explicit Token(std::weak_ptr<const void> life) : life_(std::move(life)) {}
        std::weak_ptr<const void> life_;
    };

    Liveness() = default;
    Liveness(const Liveness&) {}
    Liveness& operator=(const Liveness&) { return *this; }
    ~Liveness() = default;

    Token Handle() const { return Token(life_); }

    // Ends every callback and token handed out so far.
    void End() { life_ = std::make_shared<char>(); }

    template <class F>
    auto Wrap(F fn) const {
        return [life = std::weak_ptr<const void>(life_), fn = std::move(fn)](auto&&... args) mutable -> std::invoke_result_t<F&, decltype(args)...> {
            using R = std::invoke_result_t<F&, decltype(args)...>;
            if (life.expired()) {
                if constexpr (std::is_void_v<R>)
                    return;
                else
                    return R{};
            }
            return std::invoke(fn, std::forward<decltype(args)>(args)...);
        };
    }

    // Wrap for a continuation of the owner itself: fn gets the owner first, then the call's
    // arguments. fn is a callable taking (Owner&, args...) or a member function of Owner.
    template <class Owner, class F>
    auto Bind(Owner& owner, F fn) const {
        return Wrap([owner = &owner, fn = std::move(fn)](auto&&... args) mutable
                        -> std::invoke_result_t<F&, Owner&, decltype(args)...> {
            return std::invoke(fn, *owner, std::forward<decltype(args)>(args)...);
        });
    }

private:
    std::shared_ptr<const void> life_ = std::make_shared<char>();
};

}  // namespace Engine
