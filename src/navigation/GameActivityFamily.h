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
//   LoginFetch(LoginRequest::RequestActivityOfSecrets, [](SecretsEvent& f) { f.RequestActivityOfSecrets(); });
//   BindPush<Protocol::PUpdateActivitySecretsData>(&SecretsEvent::OnUpdateActivitySecretsData);
#include "core/services/GuardedOwner.h"
#include "core/services/ProxyManager.h"
#include "navigation/GameActivityProxy.h"

#include <utility>

namespace Norvane {

template <class Self>
class GameActivityFamily : public GuardedOwner {
public:
    using LoginRequest = GameActivityProxy::LoginRequest;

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

    // The login fetch `request` of the service runs fetch on the family.
    template <class F>
    static void LoginFetch(LoginRequest request, F fetch) {
        GameActivityProxy::Seams::Instance().loginRequests[request] = [fetch = std::move(fetch)](GameActivityProxy& proxy) {
            fetch(Of(proxy));
        };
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
