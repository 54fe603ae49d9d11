// The local server's side of the login: the server list, the login itself (the player record of
// the state), reconnects, the heartbeat and the two acknowledgements of the start. The session
// cipher is handed out by the server itself. Each server day the player logs in on, or plays
// into, counts once for the events' login tasks (EventTasks.h).
//
// Data: Login/serverlist.json, the server list document; a server whose port is 0 is this
// server's game port. The server's notice address, when it has one, replaces the document's.
//
// The rules are named in LoginRules.h; the module below only loads, keeps and registers them.
#include "localserver/modules/LoginRules.h"

#include "localserver/Deeds.h"
#include "localserver/KeptState.h"
#include "localserver/LocalGameServer.h"
#include "localserver/LocalServerState.h"
#include "localserver/ServerModule.h"

#include "engine/MessageCipher.h"
#include "protocol/SprotoType/LoginData.h"
#include "protocol/SprotoType/PlayerData.h"

#include <string>

namespace Norvane::LoginRules {
namespace {

using namespace SprotoType;

// A fresh authorisation code for the client to keep; the local server serves one player and
// does not check it on the next login.
std::string NewAuthCode() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string code = "local-";
    for (std::uint8_t b : Engine::MessageCipher::NewSessionCipher()) {
        if (code.size() >= 6 + 32) break;
        code += kHex[b >> 4];
        code += kHex[b & 15];
    }
    return code;
}

// Counts today as a day logged in, once a day.
void CountLoginDay(LocalServerCall& call) {
    LoginDays& days = call.state().Get<LoginDays>();
    if (days.lastDay == static_cast<int>(call.today())) return;
    days.lastDay = static_cast<int>(call.today());
    ReportDeed(call, Deed::LoginDay);
}

// The server list of the sample (a missing file is reported by LoadText), with the server's
// notice address when it has one.
nlohmann::json ReadServerList(LocalServerSetup& setup) {
    const std::string text = setup.LoadText("Login/serverlist.json");
    nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    const bool isList = list.is_object() && list.contains("server_list") && list["server_list"].is_array();
    if (!text.empty() && !isList) setup.Fail("Login/serverlist.json is not a server list (an object with a \"server_list\" array)");
    if (!isList) list = nlohmann::json{{"server_list", nlohmann::json::array()}};
    if (!setup.server().noticeUrl().empty()) list["notice_url"] = setup.server().noticeUrl();
    return list;
}

}  // namespace

void NewDay(LocalServerCall& call, int) { CountLoginDay(call); }

LocalHttpReply ServerList(const LocalHttpRequest&, LocalServerCall& call) {
    nlohmann::json doc = call.state().Peek<ServerListState>().list;
    for (auto& server : doc["server_list"]) {
        if (!server.is_object()) continue;
        auto port = server.find("port");
        if (port == server.end() || (port->is_number_integer() && port->get<int>() == 0)) server["port"] = call.gamePort();
    }
    return LocalHttpReply{200, doc.dump(), "application/json"};
}

PLogin::response Login(const PLogin::request& req, LocalServerCall& call) {
    auto& player = *call.state().player;
    if (const auto& data = req.login_data()) {
        player.set_open_id(data->open_id().empty() ? std::string("guest") : data->open_id());
        player.set_login_type(data->login_type());
    }
    player.set_auth_code(NewAuthCode());
    CountLoginDay(call);
    PLogin::response rsp;
    rsp.set_result(0);
    rsp.set_data(call.state().player);
    rsp.set_is_new_player(0);
    return rsp;
}

PReconnect::response Reconnect(const PReconnect::request&, LocalServerCall&) {
    PReconnect::response rsp;
    rsp.set_result(0);
    return rsp;
}

PHeartbeatReq::response Heartbeat(const PHeartbeatReq::request&, LocalServerCall& call) {
    PHeartbeatReq::response rsp;
    rsp.set_result(0);
    rsp.set_time(static_cast<std::int32_t>(call.now()));
    return rsp;
}

PReceivedAllLoginData::response AllLoginDataReceived(const PReceivedAllLoginData::request&, LocalServerCall&) {
    PReceivedAllLoginData::response rsp;
    rsp.set_result(0);
    return rsp;
}

PClientLoaded::response ClientLoaded(const PClientLoaded::request&, LocalServerCall&) {
    PClientLoaded::response rsp;
    rsp.set_result(0);
    return rsp;
}

}  // namespace Norvane::LoginRules

NORVANE_SERVER_MODULE(Login, setup) {
    using namespace SprotoType;
    using namespace Norvane::LoginRules;
    setup.state().Get<ServerListState>().list = ReadServerList(setup);
    setup.Keep<LoginDays>([](Norvane::KeptFields& kept, LoginDays& s) { kept("last_login_day", s.lastDay); });
    setup.EveryDay(&NewDay);
    setup.Http(std::string(Norvane::LocalGameServer::kServerListPath), &ServerList);

    setup.Handle<PLogin>(&Login);
    setup.Handle<PReconnect>(&Reconnect);
    setup.Handle<PHeartbeatReq>(&Heartbeat);
    setup.Handle<PReceivedAllLoginData>(&AllLoginDataReceived);
    setup.Handle<PClientLoaded>(&ClientLoaded);
}
