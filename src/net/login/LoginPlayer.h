#pragma once
// The player service as the login state machine reaches it: PLogin goes out through the service
// and the login reply's profile becomes its player record. Provided by the player feature.
#include "core/ports/Ports.h"
#include "net/RpcHandlers.h"

#include <memory>

namespace SprotoType {
class LoginData;
class PlayerData;
}  // namespace SprotoType

namespace Norvane {

class LoginPlayer {
public:
    static constexpr PortInfo port{"LoginPlayer", "player", PortNeed::Required, {}};
    virtual ~LoginPlayer() = default;
    // Sends PLogin with the login record; the reply goes to handler.
    virtual void SendLogin(std::shared_ptr<SprotoType::LoginData> data, RpcRspHandler handler) = 0;
    // Replaces the service's player record with the login reply's profile.
    virtual void SetPlayerRecord(std::shared_ptr<SprotoType::PlayerData> record) = 0;
};

}  // namespace Norvane
