#pragma once
// The badge conditions of the grab-bag event service beyond the base's (its GetRedPoint): the
// seven days, the funds, the event list and the main map's badge.
#include "core/ports/Ports.h"
#include "core/services/BadgeQuestion.h"

namespace Norvane {

class GameActivityProxy;

class EventBadges {
public:
    static constexpr PortInfo port{"EventBadges", "events", PortNeed::Required, {}};
    virtual ~EventBadges() = default;
    // Whether the badge the question names is lit on that service; false for an id it does not
    // answer.
    virtual bool Lit(GameActivityProxy& proxy, const BadgeQuestion& question) = 0;
};

}  // namespace Norvane
