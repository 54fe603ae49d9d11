#pragma once
// The badge conditions of the shared service beyond the base's (its GetRedPoint): the main
// screen's arrows and pages, the rings, the lottery, the cases, the encounters and the dream
// fragments, which combine the server red points with the player's records.
#include "core/ports/Ports.h"
#include "core/services/BadgeQuestion.h"

namespace Norvane {

class CommonProxy;

class CommonBadges {
public:
    static constexpr PortInfo port{"CommonBadges", "player", PortNeed::Required, {}};
    virtual ~CommonBadges() = default;
    // Whether the badge the question names is lit on that service; false for an id it does not
    // answer.
    virtual bool Lit(CommonProxy& proxy, const BadgeQuestion& question) = 0;
};

}  // namespace Norvane
