#pragma once
// The fetches the shared service sends when login completes, one entry each, in this order
// (CommonProxy::OnLoginComplete): each is the work of the feature that owns the records and is
// required. A fetch that throws is logged and the next one still runs.
#include "core/ports/Ports.h"

namespace Norvane {

class CommonProxy;

// The server red points of every module.
struct FetchAllRedPoints {
    static constexpr PortInfo port{"FetchAllRedPoints", "player", PortNeed::Required, {}};
    CommonProxy& proxy;
};
// The unlocked alarm rings.
struct FetchClockRings {
    static constexpr PortInfo port{"FetchClockRings", "dating", PortNeed::Required, {}};
    CommonProxy& proxy;
};
// Reports the red points clicked while offline.
struct SendDelayedRedPoints {
    static constexpr PortInfo port{"SendDelayedRedPoints", "player", PortNeed::Required, {}};
    CommonProxy& proxy;
};
struct FetchDandelionData {
    static constexpr PortInfo port{"FetchDandelionData", "bonds", PortNeed::Required, {}};
    CommonProxy& proxy;
};
struct FetchDreamData {
    static constexpr PortInfo port{"FetchDreamData", "storymodes", PortNeed::Required, {}};
    CommonProxy& proxy;
};
struct FetchEncounterData {
    static constexpr PortInfo port{"FetchEncounterData", "dating", PortNeed::Required, {}};
    CommonProxy& proxy;
};
struct FetchDetectiveData {
    static constexpr PortInfo port{"FetchDetectiveData", "storymodes", PortNeed::Required, {}};
    CommonProxy& proxy;
};
// The date events of one character (once for each of CommonProxy::DateCharacters).
struct FetchCharacterDateEvents {
    static constexpr PortInfo port{"FetchCharacterDateEvents", "dating", PortNeed::Required, {}};
    CommonProxy& proxy;
    int chrId = 0;
};
struct FetchCafeData {
    static constexpr PortInfo port{"FetchCafeData", "rooms", PortNeed::Required, {}};
    CommonProxy& proxy;
};
struct FetchCardLotteryData {
    static constexpr PortInfo port{"FetchCardLotteryData", "cards", PortNeed::Required, {}};
    CommonProxy& proxy;
};

}  // namespace Norvane
