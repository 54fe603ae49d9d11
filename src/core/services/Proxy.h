#pragma once
// Base of every data service. A service keeps the server-backed state of one feature and sends
// its requests; ProxyManager creates and registers it at each start.
//
//   OnRegister   binds the service's pushes and event listeners (only the services registered
//                before it can be looked up here)
//   OnRemove     unbinds them (at a restart)
//   GetRedPoint  answers a badge question of the red-point system (false unless overridden)
//
// Overrides call the base first. A service's reply continuations go through Continue, its other
// callbacks (push handlers, delayed calls) through liveness_.Wrap (GuardedOwner.h), so one that
// arrives after the service was destroyed does nothing. Its event listeners are subscriptions_,
// which the base OnRemove ends.
#include "core/events/EventSubscriptions.h"
#include "core/services/BadgeQuestion.h"
#include "core/services/GuardedOwner.h"

#include <any>
#include <string>

namespace Norvane {

class Proxy : public GuardedOwner {
public:
    static constexpr const char* NAME = "Proxy";

    Proxy() : Proxy(NAME) {}
    explicit Proxy(std::string proxyName) : Proxy(std::move(proxyName), std::any{}) {}
    // A missing (empty) name is NAME; Data is set only when data is given.
    Proxy(std::string proxyName, std::any data);
    virtual ~Proxy() = default;
    Proxy(const Proxy&) = delete;
    Proxy& operator=(const Proxy&) = delete;

    virtual const std::string& ProxyName() const { return proxyName_; }
    virtual void SetProxyName(std::string name) { proxyName_ = std::move(name); }
    virtual void OnRegister() {}
    virtual void OnRemove() { subscriptions_.Clear(); }
    virtual bool GetRedPoint(const BadgeQuestion& /*question*/) { return false; }

    std::any Data;

protected:
    EventSubscriptions subscriptions_;

private:
    std::string proxyName_;
};

}  // namespace Norvane
