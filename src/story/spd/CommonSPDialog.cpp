/*
 * Fills in the finish report of a played dialogue and sends it with the caller's reply handler.
 * The overload without a service looks up the registered CommonProxy and passes everything on to
 * the other, so the request is built in one place.
 */
#include "story/spd/CommonSPDialog.h"

#include "core/services/CommonProxy.h"
#include "core/services/ProxyManager.h"
#include "net/NetSender.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/PFinishSPDialogs.h"

namespace Norvane {

CommonProxy* CommonSPDialog::Common() { return ProxyManager::GetProxy<CommonProxy>(); }

void CommonSPDialog::RequestFinishSPDialogs(CommonProxy& /*proxy*/, int id, const std::string& data,
                                            const std::vector<int>& rewards, int bg_id, const std::string& fashion,
                                            RpcRspHandler callback) {
    auto req = std::make_shared<SprotoType::PFinishSPDialogs::request>();
    req->set_id(id);
    req->set_data(data);
    // Copied into the 32-bit list the request holds; with no rewards the field is still set, to an
    // empty list.
    req->set_rewards(std::make_shared<std::vector<std::int32_t>>(rewards.begin(), rewards.end()));
    req->set_fashion(fashion);
    req->set_bg_id(bg_id);
    NetSender::Send<Protocol::PFinishSPDialogs>(req, std::move(callback));
}

void CommonSPDialog::RequestFinishSPDialogs(int id, const std::string& data, const std::vector<int>& rewards,
                                            int bg_id, const std::string& fashion, RpcRspHandler callback) {
    // Without a registered proxy the callback does not run either.
    if (CommonProxy* common = Common()) RequestFinishSPDialogs(*common, id, data, rewards, bg_id, fashion, std::move(callback));
}

}  // namespace Norvane
