/*
 * Sends the request for an action-point refill and passes the caller's handler along for the
 * reply.
 */
#include "storymodes/deepdiving/ActionPointRecovery.h"

#include "core/services/CommonProxy.h"
#include "core/services/ProxyManager.h"
#include "engine/Log.h"
#include "net/NetSender.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/PRecoverActionPoints.h"

namespace Norvane {

void ActionPointRecovery::RequestRecoverActionPoints(int clean_type, RpcRspHandler handler) {
    // The proxy is only tested for, not used. On this path the handler is dropped uncalled, so a
    // caller must not wait for it.
    if (!ProxyManager::GetProxy<CommonProxy>()) {
        Engine::Log::Warn("ActionPointRecovery: no common service; the refill is not sent");
        return;
    }
    auto req = std::make_shared<SprotoType::PRecoverActionPoints::request>();
    req->set_clean_type(clean_type);
    NetSender::Send<Protocol::PRecoverActionPoints>(req, std::move(handler));
}

}  // namespace Norvane
