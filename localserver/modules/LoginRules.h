#pragma once
// The login's rules (localserver/modules/Login.cpp): the server list, the login, reconnects, the
// heartbeat and the acknowledgements of the start; its state and one named function per request,
// route and turn of the day.
#include "localserver/ServerModule.h"

#include "protocol/SprotoType/PClientLoaded.h"
#include "protocol/SprotoType/PHeartbeatReq.h"
#include "protocol/SprotoType/PLogin.h"
#include "protocol/SprotoType/PReceivedAllLoginData.h"
#include "protocol/SprotoType/PReconnect.h"

#include <nlohmann/json.hpp>

namespace Norvane::LoginRules {

// The last server day that counted as a day logged in.
struct LoginDays {
    int lastDay = -1;
};

// The server list document as the sample has it (with the server's notice address).
struct ServerListState {
    nlohmann::json list = nlohmann::json{{"server_list", nlohmann::json::array()}};
};

// The player record with a fresh authorisation code; today counts as a day logged in.
SprotoType::PLogin::response Login(const SprotoType::PLogin::request& req, LocalServerCall& call);
SprotoType::PReconnect::response Reconnect(const SprotoType::PReconnect::request& req, LocalServerCall& call);
// The server's time.
SprotoType::PHeartbeatReq::response Heartbeat(const SprotoType::PHeartbeatReq::request& req, LocalServerCall& call);
SprotoType::PReceivedAllLoginData::response AllLoginDataReceived(const SprotoType::PReceivedAllLoginData::request& req,
                                                                 LocalServerCall& call);
SprotoType::PClientLoaded::response ClientLoaded(const SprotoType::PClientLoaded::request& req, LocalServerCall& call);
// The server list, with this server's game port where the document leaves it 0.
LocalHttpReply ServerList(const LocalHttpRequest& request, LocalServerCall& call);
// A day turns at a request of the player's client: the player plays on the new day.
void NewDay(LocalServerCall& call, int days);

}  // namespace Norvane::LoginRules
