#pragma once
// The player service as the login tests stand in for it: PLogin goes out as the service sends it
// (or is held, its reply handler kept for the test to answer), and the record it is given is kept.
#include "core/boot/GamePlayManager.h"
#include "engine/Application.h"
#include "net/NetSender.h"
#include "net/login/LoginPlayer.h"
#include "protocol/Protocol.h"
#include "protocol/SprotoType/LoginData.h"
#include "protocol/SprotoType/PLogin.h"
#include "protocol/SprotoType/PlayerData.h"

#include <memory>
#include <vector>

namespace Norvane::logintest {

class SendingPlayer : public LoginPlayer {
public:
    void SendLogin(std::shared_ptr<SprotoType::LoginData> data, RpcRspHandler handler) override {
        if (hold) {
            held.push_back(std::move(handler));
            return;
        }
        data->set_os(Engine::Application::platform());
        if (GamePlayManager* gpm = GamePlayManager::Instance()) gpm->LoginStatus = 1;
        auto req = std::make_shared<SprotoType::PLogin::request>();
        req->set_login_data(std::move(data));
        NetSender::Send<Protocol::PLogin>(req, std::move(handler));
    }
    void SetPlayerRecord(std::shared_ptr<SprotoType::PlayerData> r) override { record = std::move(r); }

    bool hold = false;
    std::vector<RpcRspHandler> held;
    std::shared_ptr<SprotoType::PlayerData> record;
};

// Puts a SendingPlayer in place and returns it.
inline std::shared_ptr<SendingPlayer> StandPlayer() {
    auto player = std::make_shared<SendingPlayer>();
    Ports::Stand<LoginPlayer>(player);
    return player;
}

}  // namespace Norvane::logintest
