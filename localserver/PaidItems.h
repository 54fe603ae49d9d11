#pragma once
// Rewards paid by the local server's modules: diamonds and gold go into the profile (and the
// client hears of them by a profile push), everything else into the bag under new uids; and
// prices taken from the profile's balances.
#include "sproto/Types.h"

namespace SprotoType {
class ItemData;
}

namespace Norvane {

class LocalServerCall;

void PayItems(LocalServerCall& call, const sproto::RecordList<SprotoType::ItemData>& items);

// What a price is paid in: the profile's balances.
enum class BalanceKind { Diamond = 1, Gold = 2, Dust = 3 };
// Takes `amount` (when above 0) from the balance and pushes the changed balance; the caller has
// checked that the player holds it.
void ChargeBalance(LocalServerCall& call, BalanceKind balance, int amount);

}  // namespace Norvane
