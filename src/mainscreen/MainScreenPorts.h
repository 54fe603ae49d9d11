#pragma once
// What the main screen's lover button reaches in the dating feature (src/dating), which provides
// every entry here in DatingFeature::Install; MainscreenFeature::Install declares their use.
#include "core/ports/Ports.h"

#include <functional>

namespace Norvane {

// Starts the first encounter with a character (PStartEncounter), or tells the server the player
// declined it (chrId -1). `started` runs after a successful reply only.
struct StartEncounter {
    static constexpr PortInfo port{"StartEncounter", "dating", PortNeed::Required, {}};
    int chrId = -1;
    std::function<void()> started;
};

// Fetches a character's date events; `fetched` runs after a successful reply only.
struct FetchDateEvents {
    static constexpr PortInfo port{"FetchDateEvents", "dating", PortNeed::Required, {}};
    int chrId = 0;
    std::function<void()> fetched;
};

// Opens the sweetheart page of a character (Level1).
struct OpenSweetiePanel {
    static constexpr PortInfo port{"OpenSweetiePanel", "dating", PortNeed::Required, {}};
    int chrId = 0;
};

// Opens the encounters of a character (Level1).
struct OpenEncounterPanel {
    static constexpr PortInfo port{"OpenEncounterPanel", "dating", PortNeed::Required, {}};
    int chrId = 0;
};

}  // namespace Norvane
