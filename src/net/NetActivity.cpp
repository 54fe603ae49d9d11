/*
 * Checks the cheapest signs of waiting in turn: unanswered requests, then HTTP transfers, then the
 * socket state, skipping singletons that do not exist.
 */
#include "net/NetActivity.h"

#include "engine/HttpClient.h"
#include "net/NetSender.h"
#include "net/NetworkManager.h"

namespace Norvane {

bool ClientWaitsForPeer() {
    if (NetSender::Exists() && NetSender::PendingCount() > 0) return true;
    if (Engine::HttpClient::Exists() && Engine::HttpClient::Instance().Pending() > 0) return true;
    return NetworkManager::socketState() == SocketConnectState::Connecting;
}

}  // namespace Norvane
