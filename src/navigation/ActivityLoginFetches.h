#pragma once
// The fetches the grab-bag event service sends at login, one entry each, in this order
// (GameActivityProxy::OnLogin), each without callback; the main map's own fetch
// (RequestMainMapData) sits between the secrets event and the recharge. Each is the work of the
// feature that owns the records and is required. A fetch that throws is logged and the next one
// still runs.
#include "core/ports/Ports.h"

namespace Norvane {

class GameActivityProxy;

// The seven days' tasks.
struct FetchSevenDaysData {
    static constexpr PortInfo port{"FetchSevenDaysData", "events", PortNeed::Required, {}};
    GameActivityProxy& proxy;
};
struct FetchDailySignIn {
    static constexpr PortInfo port{"FetchDailySignIn", "events", PortNeed::Required, {}};
    GameActivityProxy& proxy;
};
// The character funds.
struct FetchFundData {
    static constexpr PortInfo port{"FetchFundData", "shop", PortNeed::Required, {}};
    GameActivityProxy& proxy;
};
struct FetchDIYData {
    static constexpr PortInfo port{"FetchDIYData", "rooms", PortNeed::Required, {}};
    GameActivityProxy& proxy;
};
struct FetchCollectMapData {
    static constexpr PortInfo port{"FetchCollectMapData", "festivals", PortNeed::Required, {}};
    GameActivityProxy& proxy;
};
struct FetchSecretsData {
    static constexpr PortInfo port{"FetchSecretsData", "festivals", PortNeed::Required, {}};
    GameActivityProxy& proxy;
};
// The total-recharge event.
struct FetchRechargeData {
    static constexpr PortInfo port{"FetchRechargeData", "events", PortNeed::Required, {}};
    GameActivityProxy& proxy;
};
// The fund event.
struct FetchFundEventData {
    static constexpr PortInfo port{"FetchFundEventData", "shop", PortNeed::Required, {}};
    GameActivityProxy& proxy;
};
struct FetchHideAndSeekData {
    static constexpr PortInfo port{"FetchHideAndSeekData", "events", PortNeed::Required, {}};
    GameActivityProxy& proxy;
};

}  // namespace Norvane
