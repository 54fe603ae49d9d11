/*
 * Wraps the given list in a level-up reward claim and sends it, with the handler passed along for
 * the reply.
 */
#include "player/GoalRequests.h"

#include "net/NetSender.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/EDSReqData.h"
#include "protocol/SprotoType/PGetLevelUpReward.h"

namespace Norvane {

void GoalRequests::RequestGetLevelUpReward(std::vector<std::shared_ptr<SprotoType::EDSReqData>> data,
                                           RpcRspHandler handler) {
    auto req = std::make_shared<SprotoType::PGetLevelUpReward::request>();
    // An empty list still becomes a vector, never null.
    req->set_data(std::make_shared<std::vector<std::shared_ptr<SprotoType::EDSReqData>>>(std::move(data)));
    NetSender::Send<Protocol::PGetLevelUpReward>(req, std::move(handler));
}

}  // namespace Norvane
