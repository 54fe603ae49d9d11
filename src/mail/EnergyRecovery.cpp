/*
 * Builds the energy refill request and sends it with the caller's reply handler; the overload
 * without a service looks up the registered one first.
 */
#include "mail/EnergyRecovery.h"

#include "core/services/CommonProxy.h"
#include "core/services/ProxyManager.h"
#include "engine/Log.h"
#include "net/NetSender.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/PRecoverHp.h"

namespace Norvane {

void EnergyRecovery::RequestRecoverHp(CommonProxy& /*proxy*/, int type, RpcRspHandler handler) {
    auto req = std::make_shared<SprotoType::PRecoverHp::request>();
    req->set_recover_type(type);
    NetSender::Send<Protocol::PRecoverHp>(req, std::move(handler));
}

void EnergyRecovery::RequestRecoverHp(int type, RpcRspHandler handler) {
    CommonProxy* common = ProxyManager::GetProxy<CommonProxy>();
    if (!common) {
        // The handler is dropped uncalled on this path, so a caller must not count on an answer.
        Engine::Log::Warn("EnergyRecovery: no common service; the refill is not sent");
        return;
    }
    RequestRecoverHp(*common, type, std::move(handler));
}

}  // namespace Norvane
