#pragma once
// The event subscriptions of one owner: each Listen subscribes to the bus (QEventSystem) and
// keeps the token, so every one of them ends when the owner clears them or is destroyed. The
// one way anything listens to events: a service holds one (the Proxy base's subscriptions_,
// cleared at OnRemove), a screen or widget holds one (the QBehaviour base's subscriptions_,
// cleared when its object is destroyed), any other owner holds its own member.
//
//   subscriptions_.Listen<&MailProxy::OnLogin>(GameSystemEvents::OnLoginComplete, this);
//   subscriptions_.Listen(GameSystemEvents::OnPanelUpdate, [this](int, const EventArgs&) { ... });
//   subscriptions_.End(GameSystemEvents::OnPanelUpdate);   // every listener of that key
//   subscriptions_.Clear();   // all of them; the destructor does the same
//
// A listener the bus refuses (the same one already registered for the key) is not kept: the bus
// has warned, and the registration it holds stays the earlier one's.
#include "core/events/QEventSystem.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace Norvane {

class EventSubscriptions {
public:
    EventSubscriptions() = default;
    EventSubscriptions(const EventSubscriptions&) = delete;
    EventSubscriptions& operator=(const EventSubscriptions&) = delete;
    ~EventSubscriptions() { Clear(); }

    template <auto Method, EventKey K, class Owner>
    bool Listen(K key, Owner* owner) {
        return Add(static_cast<int>(key), QEventSystem::Subscribe(key, OnEvent::Bind<Method>(owner)));
    }
    template <EventKey K>
    bool Listen(K key, OnEvent::Function fn) {
        return Add(static_cast<int>(key), QEventSystem::Subscribe(key, std::move(fn)));
    }
    // Ends every subscription of the key, in the order they were made.
    template <EventKey K>
    void End(K key) {
        const int k = static_cast<int>(key);
        for (Entry& e : entries_)
            if (e.key == k) e.token.Reset();
        std::erase_if(entries_, [k](const Entry& e) { return e.key == k; });
    }
    // Ends every subscription, in the order they were made.
    void Clear() {
        for (Entry& e : entries_) e.token.Reset();
        entries_.clear();
    }
    std::size_t Count() const { return entries_.size(); }

private:
    struct Entry {
        int key;
        EventToken token;
    };

    bool Add(int key, EventToken token) {
        if (!token.Active()) return false;
        entries_.push_back(Entry{key, std::move(token)});
        return true;
    }

    std::vector<Entry> entries_;
};

}  // namespace Norvane
