#pragma once
// A listener of the event bus: a call taking the integer key and the argument array.
//
//   OnEvent::Bind<&MailPanel::OnMailUpdate>(this)   // an owner and one of its methods
//   OnEvent::Bind<&OnGlobalEvent>()                 // a free function
//   OnEvent::Callable([](int key, const EventArgs& args) { ... })
//
// Two listeners are equal when they have the same owner and the same method (or function); that is
// what duplicate refusal and removal compare, so an owner unregisters by binding the same method
// again. Every Callable is a listener of its own, equal only to its copies.
#include "core/events/EventArgs.h"

#include <functional>
#include <memory>

namespace Norvane {

class OnEvent {
public:
    using Function = std::function<void(int key, const EventArgs& args)>;

    OnEvent() = default;

    template <auto Method, class Owner>
    static OnEvent Bind(Owner* owner) {
        OnEvent e;
        e.owner_ = owner;
        e.identity_ = &Tag<Method>::id;
        e.call_ = &MemberThunk<Method, Owner>;
        if (!owner) e.call_ = nullptr;
        return e;
    }

    template <auto Fn>
    static OnEvent Bind() {
        OnEvent e;
        e.identity_ = &Tag<Fn>::id;
        e.call_ = &FunctionThunk<Fn>;
        return e;
    }

    static OnEvent Callable(Function fn) {
        OnEvent e;
        if (!fn) return e;
        e.callable_ = std::make_shared<const Function>(std::move(fn));
        e.identity_ = e.callable_.get();
        e.call_ = &CallableThunk;
        e.owner_ = const_cast<Function*>(e.callable_.get());
        return e;
    }

    // False for a default-made listener (or one bound to no owner).
    explicit operator bool() const { return call_ != nullptr; }

    void operator()(int key, const EventArgs& args) const {
        if (call_) call_(owner_, key, args);
    }

    friend bool operator==(const OnEvent& a, const OnEvent& b) {
        return a.owner_ == b.owner_ && a.identity_ == b.identity_;
    }

private:
    using Thunk = void (*)(void* owner, int key, const EventArgs& args);

    // One distinct address per bound method or function.
    template <auto F>
    struct Tag {
        static constexpr char id = 0;
    };

    template <auto Method, class Owner>
    static void MemberThunk(void* owner, int key, const EventArgs& args) {
        std::invoke(Method, static_cast<Owner*>(owner), key, args);
    }
    template <auto Fn>
    static void FunctionThunk(void*, int key, const EventArgs& args) {
        Fn(key, args);
    }
    static void CallableThunk(void* fn, int key, const EventArgs& args) {
        (*static_cast<const Function*>(fn))(key, args);
    }

    void* owner_ = nullptr;
    const void* identity_ = nullptr;
    Thunk call_ = nullptr;
    std::shared_ptr<const Function> callable_;
};

}  // namespace Norvane
