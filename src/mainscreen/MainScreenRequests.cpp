/*
 * Sends PGetMainSpId with a request that has no field set, and moves the handler into the send.
 */
#include "mainscreen/MainScreenRequests.h"

#include "net/NetSender.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/PGetMainSpId.h"

namespace Norvane {

void MainScreenRequests::RequestGetMainSpId(RpcRspHandler handler) {
    NetSender::Send<Protocol::PGetMainSpId>(std::make_shared<SprotoType::PGetMainSpId::request>(), std::move(handler));
}

}  // namespace Norvane
