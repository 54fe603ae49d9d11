#pragma once
// The base of a family of records kept on the grab-bag event service (GameActivityProxy): the
// recurring rewards, the funds, the DIY house, the collect map, the secrets event. A family is
// made on first use and goes with the service at a restart; its replies continue through
// Continue (GuardedOwner), so one that arrives after the service is gone does nothing:
//
//   class SecretsEvent : public GameActivityFamily<SecretsEvent> { ... };
//   SecretsEvent::Of(proxy).RequestGetSecretPos(...);     // the family on that service
//   if (SecretsEvent* family = SecretsEvent::Current())   // on the registered one, or null
//   // in Install (idempotent): the family's login fetches and pushes
//   LoginFetch<FetchSecretsData>("festivals", [](SecretsEvent& f) { f.RequestActivityOfSecrets(); });
//   BindPush<Protocol::PUpdateActivitySecretsData>(&SecretsEvent::OnUpdateActivitySecretsData);
#include "core/services/GuardedOwner.h"
#include "core/services/ProxyManager.h"
#include "core/ports/Ports.h"
#include "navigation/ActivityLoginFetches.h"
#include "navigation/GameActivityProxy.h"

#include <string_view>
#include <utility>

namespace Norvane {

template <class Self>
class GameActivityFamily : public GuardedOwner {
public:
    // The family on that service (made on first use).
    static Self& Of(GameActivityProxy& proxy) {
        Self& family = proxy.Family<Self>();
        family.service_ = &proxy;
        return family;
    }
    // The family on the registered service, or null.
    static Self* Current() {
        GameActivityProxy* proxy = ProxyManager::GetProxy<GameActivityProxy>();
        return proxy ? &Of(*proxy) : nullptr;
    }

protected:
    // The service the family lives on (set by Of, which every lookup goes through).
    GameActivityProxy* service() const { return service_; }

    // The feature `provider` answers the service's login fetch Fetch (one entry of
    // navigation/ActivityLoginFetches.h) by running fetch on the family.
    template <class Fetch, class F>
    static void LoginFetch(std::string_view provider, F fetch) {
        Ports::ProvideEntry<Fetch>(provider, [fetch = std::move(fetch)](const Fetch& f) { fetch(Of(f.proxy)); });
    }
    // Binds the push P to a handler of the family. It is in the connection's table while the
    // service is registered, so the handler never outlives the family it calls.
    template <class P>
    static void BindPush(RecordPtr (Self::*on)(const RecordPtr&)) {
        GameActivityProxy::Seams::Instance().template BindPush<P>(
            [on](GameActivityProxy& proxy, const RecordPtr& record) { return (Of(proxy).*on)(record); });
    }

private:
    GameActivityProxy* service_ = nullptr;
};

}  // namespace Norvane
