#pragma once
// What the grab-bag event service answers for the badges it owns (the RedPoint rows that name
// "GameActivityProxy"): the seven days' days, lottery and final reward (260001 to 260009), the
// character funds (240001 to 240005, 240005 for the character passed as the row's data), the
// event list and its entries (10018 to 10023), and one badge over the main map, the garden, the
// store's parcel and the room items (10031). Any other id is false. Asking sends and changes
// nothing.
//
// The funds' records are the shop's fund family's (CharacterFunds) on the same service. Main
// thread only.
#include "core/services/BadgeQuestion.h"
#include "core/util/Singleton.h"
#include "sproto/Types.h"

namespace SprotoType {
class FundData;
}

namespace Norvane {

class GameActivityProxy;

class EventRedPoints : public Singleton<EventRedPoints> {
    NORVANE_SINGLETON(EventRedPoints);

public:
    static constexpr int kStoreParcel = 50008;

    // Provides the service's badge answer (the port EventBadges). Idempotent.
    static void Install();
    static bool GetRedPoint(GameActivityProxy& proxy, const BadgeQuestion& question);
    // The first record of the character is bought (state 1) and has a claimable level (state 1).
    static bool FundClaimable(const sproto::RecordList<SprotoType::FundData>& funds, int chr);

private:
    EventRedPoints() = default;
};

}  // namespace Norvane
