#pragma once
// Opens the invitation-code event's screen (Level1). Provided by the events feature; used by the
// jump hub.
#include "core/ports/Ports.h"

namespace Norvane {

struct OpenInvitationCodes {
    static constexpr PortInfo port{"OpenInvitationCodes", "events", PortNeed::Required, {}};
};

}  // namespace Norvane
