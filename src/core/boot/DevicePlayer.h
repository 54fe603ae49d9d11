#pragma once
// The logged-in player as the device report names it. Provided by the player feature.
#include "core/ports/Ports.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Norvane {

struct PlayerSummary {
    std::int64_t uid = 0;
    std::string nickname;
};

class DevicePlayer {
public:
    static constexpr PortInfo port{"DevicePlayer", "player", PortNeed::Required, {}};
    virtual ~DevicePlayer() = default;
    // The player's id and nickname; nothing while there is no player record.
    virtual std::optional<PlayerSummary> Summary() = 0;
};

}  // namespace Norvane
