#pragma once
// The client's publish-and-subscribe bus. A sender posts an integer key with an argument array;
// every listener registered for that key runs at once, in registration order, on the caller's
// (main) thread, before SendEvent returns.
//
// Keys of any enumeration or integer type share one integer space: GameSystemEvents::OnPanelUpdate
// and the plain integer 3 reach the same listeners.
//
// Listeners may register and unregister listeners (themselves included) of the key being sent: a
// listener removed during a send is not called afterwards, one added during a send is called in
// that same send, after those already registered. Removed listeners are unlinked once no send of
// their key is running, so nothing is freed under a running send.
//
// An owner listens through its EventSubscriptions (EventSubscriptions.h): it keeps the token of
// every listener it adds and ends them all with its owner.
//   subscriptions_.Listen<&MailPanel::OnMailUpdate>(GameSystemEvents::OnMailUpdate, this);
// Under it, Subscribe returns one listener's token, which unregisters the listener when it is
// destroyed (or Reset) and outlives the bus safely; a test may keep one on the stack. The bare
// RegisterEvent / UnRegisterEvent pair is the bus's own, for its tests.
#include "core/events/EventArgs.h"
#include "core/events/OnEvent.h"
#include "core/util/Singleton.h"

#include <concepts>
#include <memory>
#include <type_traits>

namespace Norvane {

template <class K>
concept EventKey = std::is_enum_v<K> || std::is_integral_v<K>;

class EventToken;

class QEventSystem : public Singleton<QEventSystem> {
    NORVANE_SINGLETON(QEventSystem);

public:
    // Gives the name of an enumeration key for the duplicate warning, or nullptr.
    using KeyNamer = const char* (*)(int key);

    template <EventKey K>
    static bool RegisterEvent(K key, const OnEvent& listener) {
        return Instance().Register(static_cast<int>(key), listener, NamerFor<K>());
    }
    template <EventKey K>
    static void UnRegisterEvent(K key, const OnEvent& listener) {
        Instance().UnRegister(static_cast<int>(key), listener);
    }
    template <EventKey K>
    static bool SendEvent(K key, const EventArgs& args = {}) {
        return Instance().Send(static_cast<int>(key), args);
    }
    // Registers and returns a token that unregisters on destruction; an empty token when refused.
    template <EventKey K>
    static EventToken Subscribe(K key, const OnEvent& listener);
    template <EventKey K>
    static EventToken Subscribe(K key, OnEvent::Function fn);

    // Refuses (false, with the warning "Already Register Same Event:<key>") a listener equal to one
    // already registered for the key, and an empty listener.
    bool Register(int key, const OnEvent& listener, KeyNamer namer = nullptr);
    // Removes the first equal listener of the key; the key itself stays known.
    void UnRegister(int key, const OnEvent& listener);
    // Forgets the key and all its listeners: it answers false again until a new registration.
    void UnRegister(int key);
    // False for a key that never had a listener (or was cleared by UnRegister(key)); true otherwise,
    // also when all its listeners have left. A listener that throws is logged and the send goes on.
    bool Send(int key, const EventArgs& args = {});

    // The number of live listeners of a key.
    int ListenerCount(int key) const;

    struct State;

private:
    QEventSystem();
    ~QEventSystem() override;

    template <class K>
    static constexpr KeyNamer NamerFor() {
        if constexpr (std::is_enum_v<K> && requires(K k) { EventKeyName(k); })
            return [](int v) -> const char* { return EventKeyName(static_cast<K>(v)); };
        else
            return nullptr;
    }

    EventToken MakeToken(int key, const OnEvent& listener);

    std::shared_ptr<State> state_;
};

class EventToken {
public:
    EventToken() = default;
    EventToken(EventToken&& other) noexcept;
    EventToken& operator=(EventToken&& other) noexcept;
    EventToken(const EventToken&) = delete;
    EventToken& operator=(const EventToken&) = delete;
    ~EventToken() { Reset(); }

    // Unregisters now (nothing when empty or when the bus is gone).
    void Reset();
    // True while the token holds a registration on a live bus.
    bool Active() const;

private:
    friend class QEventSystem;
    EventToken(std::weak_ptr<QEventSystem::State> bus, int key, OnEvent listener)
        : bus_(std::move(bus)), key_(key), listener_(std::move(listener)) {}

    std::weak_ptr<QEventSystem::State> bus_;
    int key_ = 0;
    OnEvent listener_;
};

template <EventKey K>
EventToken QEventSystem::Subscribe(K key, const OnEvent& listener) {
    QEventSystem& bus = Instance();
    if (!bus.Register(static_cast<int>(key), listener, NamerFor<K>())) return {};
    return bus.MakeToken(static_cast<int>(key), listener);
}

template <EventKey K>
EventToken QEventSystem::Subscribe(K key, OnEvent::Function fn) {
    return Subscribe(key, OnEvent::Callable(std::move(fn)));
}

}  // namespace Norvane
