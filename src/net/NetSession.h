#pragma once
// What the connection reads of the running client: the start-up object (login status,
// enciphering switch, request logger switch, device id, restart), the stored open id, the
// logged-in player's id and the server clock. A platform port over the start-up object and the
// clock, provided by the connection layer (NetLayer::Install); tests of the connection stand in
// for it.
#include "core/ports/Ports.h"

#include <cstdint>
#include <string>

namespace Norvane {

class NetSession {
public:
    static constexpr PortInfo port{"NetSession", "net", PortNeed::Required, {}};
    virtual ~NetSession() = default;
    // GamePlayManager.LoginStatus: 0 before the login, 1 while it runs, 2 once logged in.
    virtual int LoginStatus() = 0;
    // GamePlayManager.NetEncryption and SwitchLogger.
    virtual bool NetEncryption() = 0;
    virtual bool SwitchLogger() = 0;
    // GamePlayManager.Reload: the client starts again at the start scene.
    virtual void Reload() = 0;
    // GamePlayManager.IMEI, the device id.
    virtual std::string Imei() = 0;
    // The preference "openid".
    virtual std::string OpenId() = 0;
    // The logged-in player's uid; 0 before the login.
    virtual std::int32_t PlayerUid() = 0;
    // TimeManager.CurrentTime.
    virtual std::int64_t CurrentServerTime() = 0;
    // TimeManager.ServerTime and LastReceiveST (real seconds since start-up).
    virtual void SetServerTime(std::int64_t serverTime, double receivedAt) = 0;
};

}  // namespace Norvane
