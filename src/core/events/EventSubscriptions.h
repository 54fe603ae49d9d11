#pragma once
// The event subscriptions of one owner: each Listen subscribes to the bus (QEventSystem) and
// keeps the token, so every one of them ends when the owner clears them or is destroyed. The
// one way a service or a screen listens to events:
//
//   subscriptions_.Listen<&MailProxy::OnLogin>(GameSystemEvents::OnLoginComplete, this);
//   subscriptions_.Listen(GameSystemEvents::OnPanelUpdate, [](int, const EventArgs&) { ... });
//   subscriptions_.Clear();   // at OnRemove or close; the destructor does the same
//
// A listener the bus refuses (the same one already registered for the key) is not kept: the bus
// has warned, and the registration it holds stays the earlier one's.
#include "core/events/QEventSystem.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace Norvane {

class EventSubscriptions {
public:
    EventSubscriptions() = default;
    EventSubscriptions(const EventSubscriptions&) = delete;
    EventSubscriptions& operator=(const EventSubscriptions&) = delete;

    template <auto Method, EventKey K, class Owner>
    bool Listen(K key, Owner* owner) {
        return Add(QEventSystem::Subscribe(key, OnEvent::Bind<Method>(owner)));
    }
    template <EventKey K>
    bool Listen(K key, OnEvent::Function fn) {
        return Add(QEventSystem::Subscribe(key, std::move(fn)));
    }
    // Ends every subscription, in the order they were made.
    void Clear() {
        for (EventToken& token : tokens_) token.Reset();
        tokens_.clear();
    }
    std::size_t Count() const { return tokens_.size(); }

private:
    bool Add(EventToken token) {
        if (!token.Active()) return false;
        tokens_.push_back(std::move(token));
        return true;
    }

    std::vector<EventToken> tokens_;
};

}  // namespace Norvane
